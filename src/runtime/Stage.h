#pragma once

#include "runtime/Library.h"
#include "runtime/PointerRouter.h"
#include "runtime/Timers.h"

namespace tobuna {

/// The top of the display tree and the heartbeat of the game. Its host, a window or a test, feeds it pointer
/// and application events, calls runDue() when nextDue() says so, and draws it with a Renderer.
class Stage final : public Sprite {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 1120;
    static constexpr int LAUNCH_FRAME_RATE = 24;

    Stage(const Clock& clock, const QString& assetsDir);
    ~Stage() override;

    /// The frame steps. They run after the playheads have advanced, in the order in which they were hooked.
    Signal<> onFrame;
    Signal<> onActivate;
    Signal<> onDeactivate;
    Signal<> onExiting;

    const Clock& clock() const { return clock_; }
    Timers& timers() { return timers_; }
    Library& library() { return library_; }
    PointerRouter& pointer() { return pointer_; }

    /// Frames a second; at 0 no frame runs, while timers and events still do.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int rate);

    /// The part of the plane that must be on the screen: the stage and, centred on it, what a taller or wider
    /// screen shows besides.
    QRectF displayedArea() const { return displayedArea_; }
    void setDisplayedSize(QSizeF size);

    /// Events that carry nothing but their name, by which a pop-up tells its opener that it has closed.
    [[nodiscard]] Subscription addEventListener(const QString& event, Signal<>::Listener listener);
    void dispatchEvent(const QString& event);

    /// Runs the timers that are due and then a frame if one is; true when one ran. Frames that a stall has
    /// swallowed are dropped, not caught up.
    bool runDue();
    /// When runDue() is next worth calling, or nothing when only an event can wake the game.
    std::optional<Millis> nextDue() const;

    /// One frame, whether or not it is due.
    void advanceFrame();

private:
    double framePeriod() const;

    const Clock& clock_;
    Timers timers_;
    Library library_;
    PointerRouter pointer_;
    std::map<QString, Signal<>> events_;
    QRectF displayedArea_{0, 0, WIDTH, HEIGHT};
    int frameRate_ = LAUNCH_FRAME_RATE;
    double lastFrameTime_;
};

} // namespace tobuna
