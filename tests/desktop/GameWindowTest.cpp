/*
 * Drives a GameWindow over a virtual stage with hand-made events, and checks what is drawn and
 * what reaches the stage. The fixture covers the whole stage with a red sheet, so that a pixel's
 * colour tells the stage from the margin and the sheet's signals tell where a press landed.
 */
#include "desktop/GameWindow.h"

#include "runtime/display/Bitmap.h"
#include "runtime/picture/BoxPicture.h"
#include "support/VirtualStage.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::ElementsAre;

class GameWindowTest : public testing::Test {
protected:
    GameWindowTest() {
        sheet->emplaceChild<Bitmap>(
            std::make_shared<BoxPicture>(QSizeF(640, 1120), BoxStyle{.fill = Qt::red}));
        // Wider in shape than the stage, so the height decides the scale: 560 / 1120 = 0.5. The
        // stage is then 320 pixels wide, with a margin of (720 - 320) / 2 = 200 on each side.
        window.resize(720, 560);
    }

    void send(QEvent::Type type, QPointF point) {
        QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    VirtualStage time;
    std::shared_ptr<Sprite> sheet = time.stage.emplaceChild<Sprite>();
    GameWindow window{time.stage, {640, 1120}};
};

TEST_F(GameWindowTest, ShowsAllOfTheStageInAWindowOfAnyShapeAndMapsTheMouseToIt) {
    const QImage shown = window.grab().toImage();
    EXPECT_NE(shown.pixelColor(199, 0), Qt::red);
    EXPECT_EQ(shown.pixelColor(200, 0), Qt::red);
    EXPECT_EQ(shown.pixelColor(519, 559), Qt::red);

    std::vector<QPointF> presses;
    const Subscription press =
        sheet->onPress.connect([&](const PointerEvent& event) { presses.push_back(event.position); });
    send(QEvent::MouseButtonPress, {210, 50});
    time.stage.setFrameRate(0);
    send(QEvent::MouseButtonPress, {300, 50});
    // (210 - 200) / 0.5 = 20 and 50 / 0.5 = 100. The press made at frame rate 0 is not reported.
    EXPECT_THAT(presses, ElementsAre(QPointF(20, 100)));
}

TEST_F(GameWindowTest, ReportsFocusAndClosingAndEndsAPressWithTheFocus) {
    QStringList events;
    const Subscription hooks[] = {sheet->onRollOut.connect([&](const PointerEvent&) { events << "out"; }),
                                  time.stage.onDeactivate.connect([&] { events << "deactivate"; }),
                                  time.stage.onActivate.connect([&] { events << "activate"; }),
                                  time.stage.onExiting.connect([&] { events << "exit"; })};
    send(QEvent::MouseButtonPress, {300, 50});
    // Emits Qt's signal by hand, so no real change of focus is needed. The press above is still
    // held, which is why "out" comes before "deactivate".
    qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    window.close();
    EXPECT_THAT(events, ElementsAre("out", "deactivate", "activate", "exit"));
}

} // namespace
} // namespace tobuna::test
