/*
 * Drives the stage from a single-shot timer and shows what it draws. Before the event loop sleeps,
 * setAlarm aims the timer at the stage's next due time; wake then runs the stage, renders it and
 * repaints only the damaged parts. Rendering goes to a canvas in device pixels, and paintEvent
 * copies from it, so an expose needs no new frame. Mouse positions go the opposite way, from
 * widget to stage coordinates.
 */
#include "desktop/GameWindow.h"

#include "runtime/render/Viewport.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace tobuna {
namespace {

constexpr QSize SMALLEST_WINDOW(160, 280);
/// Left free on a monitor that the window would fill, for its title bar.
constexpr QMargins WINDOW_FRAME(0, 40, 0, 0);

// Works in the monitor's logical units: 640x1136 pixels at a ratio of 2 ask for 320x568. If
// 1000x2000 is wanted where 1920x1080 is free, the title bar leaves 1920x1040 and the window
// becomes 520x1040.
QSize startingSize(QSize pixels, const QScreen& monitor) {
    const QSize wanted = pixels / monitor.devicePixelRatio();
    const QSize room = monitor.availableSize();
    const bool fits = wanted.boundedTo(room) == wanted;
    return fits ? wanted : wanted.scaled(room.shrunkBy(WINDOW_FRAME), Qt::KeepAspectRatio);
}

} // namespace

GameWindow::GameWindow(Stage& stage, QSize screen) : stage_(stage) {
    // Tells Qt not to clear the background first, as paintEvent covers the whole exposed region
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(SMALLEST_WINDOW);
    resize(startingSize(screen, *this->screen()));

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &GameWindow::wake);
    // Any event, a server's reply too, may have started a timer or changed the frame rate.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &GameWindow::setAlarm);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::onApplicationState);
}

QTransform GameWindow::stageToWidget() const {
    return showAll(stage_.displayedArea(), size());
}

void GameWindow::paintEvent(QPaintEvent* event) {
    // True before the first frame and after a resize, when the canvas does not fit the window.
    if (renderer_.canvas().size() != pixelSize()) {
        drawStage();
    }
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    // Undoes Qt's own scaling, so that one painter unit is one canvas pixel.
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& rect : event->region()) {
        // Rounds outwards: at a ratio of 1.5, the span from 1 to 2 maps to 1.5 to 3 and is copied
        // as 1 to 3, which leaves no gap.
        const QRect pixels = QTransform::fromScale(ratio, ratio).mapRect(QRectF(rect)).toAlignedRect();
        painter.drawImage(pixels.topLeft(), renderer_.canvas(), pixels);
    }
}

void GameWindow::resizeEvent(QResizeEvent* /*event*/) {
    onResize.notify();
}

void GameWindow::closeEvent(QCloseEvent* /*event*/) {
    stage_.onExiting.notify();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    // A suspended game is as out of reach as it is on a phone.
    if (event->button() == Qt::LeftButton && stage_.frameRate() > 0) {
        stage_.pointer().press(stagePointOf(*event));
    }
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    stage_.pointer().move(stagePointOf(*event));
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Unlike a press, a release is passed on at any frame rate, so a press made before a
    // suspension can still end.
    if (event->button() == Qt::LeftButton) {
        stage_.pointer().release(stagePointOf(*event));
    }
}

// Called before every sleep of the event loop, so it leaves a running alarm alone unless the due
// time has moved.
void GameWindow::setAlarm() {
    const std::optional<Millis> due = stage_.nextDue();
    if (!due) {
        alarm_.stop();
    } else if (!alarm_.isActive() || *due != alarmTime_) {
        alarmTime_ = *due;
        // A due time already past gives a wait of 0, not a negative one.
        alarm_.start(std::chrono::milliseconds(std::max<Millis>(*due - stage_.clock().millis(), 0)));
    }
}

void GameWindow::wake() {
    if (stage_.runDue()) {
        const QTransform toWidget = QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
        const Damage damage = drawStage();
        QRegion changed;
        for (const QRect& rect : damage.rects()) {
            changed += toWidget.mapRect(QRectF(rect)).toAlignedRect();
        }
        // repaint() paints at once, where update() would wait for the event loop, so the frame is
        // shown before prepare() runs.
        repaint(changed);
        renderer_.prepare(stage_);
    }
    setAlarm();
}

Damage GameWindow::drawStage() {
    return renderer_.render(stage_, stage_.displayedArea(), pixelSize());
}

QSize GameWindow::pixelSize() const {
    return size() * devicePixelRatioF();
}

QPointF GameWindow::stagePointOf(const QMouseEvent& event) const {
    return stageToWidget().inverted().map(event.position());
}

void GameWindow::onApplicationState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        stage_.onActivate.notify();
    } else {
        // The pointer is cancelled before the listeners hear of the deactivation. Any state but
        // active leads here, not only a hidden window.
        stage_.pointer().cancel();
        stage_.onDeactivate.notify();
    }
}

} // namespace tobuna
