#pragma once

#include "root/PopAnimationStatus.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

class Main;

/// A pop-up that opens from its label "showPop" and closes from its label "closePop", each time until the
/// clip stops. It starts hidden and has no frame hook: its owner calls play_loop(). A subclass wires its
/// buttons in finishShowPop(), unwires them in startClosePop() and sends its close event on the stage in
/// finishClosePop(), each after the base operation.
class BasePop : public MovieClip {
public:
    /// Where a full-screen pop-up stands in its scene; its art is drawn that much lower.
    static constexpr double FULL_SCREEN_Y = -150;

    virtual void play_loop();
    virtual void startShowPop();
    virtual void finishShowPop();
    virtual void startClosePop();
    virtual void finishClosePop();

protected:
    explicit BasePop(const QString& symbol);

    bool isAnimation() const { return animationStatus != PopAnimationStatus::WAIT; }

    Main& main;
    PopAnimationStatus animationStatus = PopAnimationStatus::WAIT;
};

} // namespace tobuna
