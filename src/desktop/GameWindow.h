#pragma once

#include "runtime/Stage.h"
#include "runtime/render/Renderer.h"

#include <QTimer>
#include <QWidget>

namespace tobuna {

/// The stage's host on a desktop: a resizable window that shows all of the displayed area in the screen's own
/// pixels, runs the stage when it is due and sleeps otherwise, and passes on the mouse (as which Qt also
/// reports a touch), the loss and return of the focus, and its own closing.
class GameWindow final : public QWidget {
public:
    /// The window starts `screen` pixels large, or as large in that shape as the monitor allows.
    GameWindow(Stage& stage, QSize screen);

    /// From stage coordinates to this widget's, for native views that lie over the stage.
    QTransform stageToWidget() const;
    /// stageToWidget() may have changed.
    Signal<> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setAlarm();
    void wake();
    Damage drawStage();
    QSize pixelSize() const;
    QPointF stagePointOf(const QMouseEvent& event) const;
    void onApplicationState(Qt::ApplicationState state);

    Stage& stage_;
    Renderer renderer_;
    QTimer alarm_;
    Millis alarmTime_ = 0;
};

} // namespace tobuna
