/*
 * Drives the click manager with a pointer on a virtual stage and records in `calls` which handlers
 * ran, in order. A click is delivered a moment after the release, not during it, so the tests let
 * a millisecond pass before they look. That gap matters in itself: listeners and even the button
 * can disappear in it.
 */
#include "core/MyClickManager.h"

#include "runtime/display/Bitmap.h"
#include "runtime/picture/BoxPicture.h"
#include "support/VirtualStage.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPointF ON_BUTTON(50, 50);
constexpr QPointF OFF_BUTTON(300, 50);

class ClickTest : public testing::Test {
protected:
    // The box gives the sprite an area of 100 by 100 for the pointer to hit. A button added later
    // to the same holder lies on top of the earlier ones.
    static std::shared_ptr<Sprite> addButton(Sprite& holder) {
        auto made = holder.emplaceChild<Sprite>();
        made->emplaceChild<Bitmap>(std::make_shared<BoxPicture>(QSizeF(100, 100), BoxStyle{}));
        return made;
    }
    // The handler keeps only the pointer, so `what` must outlive it; a string literal does.
    PointerHandler note(const char* what) {
        return [this, what](const PointerEvent&) { calls << what; };
    }
    void tap() {
        finger.press(ON_BUTTON);
        finger.release(ON_BUTTON);
        time.wait(1);
    }
    double brightness() const { return button->colorTransform.multipliers[0]; }

    // The members below are built from this stage, so it must stay first: constructed before them
    // and destroyed after them.
    VirtualStage time;
    PointerRouter& finger = time.stage.pointer();
    // The second argument is the change in brightness while pressed: 1 - 0.3 gives the 0.7
    // expected below.
    MyClickManager clicks{time.stage, -0.3};
    std::shared_ptr<Sprite> scene = time.stage.emplaceChild<Sprite>();
    std::shared_ptr<Sprite> button = addButton(*scene);
    QStringList calls;
};

TEST_F(ClickTest, AClickDarkensThenComesAMomentAfterTheReleaseAndTheFirstHandlerStays) {
    clicks.addEventListener(*button, note("click"));
    clicks.addEventListenerDown(*button, note("ignored"));
    finger.press(ON_BUTTON);
    EXPECT_DOUBLE_EQ(brightness(), 0.7);
    finger.release(ON_BUTTON);
    EXPECT_EQ(brightness(), 1);
    EXPECT_THAT(calls, IsEmpty());

    // The click is still on its way here. Removing its listener must not lose it, yet leaves the
    // button free for the new one.
    clicks.removeEventListener(*button);
    clicks.addEventListenerDown(*button, note("down"));
    time.wait(1);
    tap();
    EXPECT_THAT(calls, ElementsAre("click", "down"));
}

TEST_F(ClickTest, LeavingTheButtonOrArrivingFromElsewhereIsNoClick) {
    clicks.addEventListener(*button, note("click"));
    clicks.addEventListenerOut(*button, note("out"));
    finger.press(ON_BUTTON);
    finger.move(OFF_BUTTON);
    EXPECT_EQ(brightness(), 1);
    // Coming back to the button for the release does not make up for having left it.
    finger.release(ON_BUTTON);

    finger.press(OFF_BUTTON);
    finger.release(ON_BUTTON);

    finger.press(ON_BUTTON);
    // The new button covers the old one, so press and release meet different objects although the
    // finger has not moved.
    addButton(*scene);
    finger.release(ON_BUTTON);
    time.wait(1);
    EXPECT_THAT(calls, ElementsAre("out", "out"));
}

TEST_F(ClickTest, ADragIsReportedEveryFrameAwayFromThePressUntilItIsStopped) {
    clicks.addEventListenerDownUp(*button, note("down"), note("up"));
    clicks.addEventListenerMove(
        *button, [&](const PointerEvent& event) { calls << QString::number(event.position.x()); });
    finger.press(ON_BUTTON);
    // The finger is still where it was pressed, so these two frames report nothing; the two after
    // the move report 60 each.
    time.frames(2);
    EXPECT_EQ(brightness(), 1);
    finger.move({60, 50});
    time.frames(2);
    clicks.moveTimerStopAll();
    time.frames(2);
    finger.release({60, 50});
    time.wait(1);
    EXPECT_THAT(calls, ElementsAre("down", "60", "60", "up"));
}

TEST_F(ClickTest, TheKeyIsThatOfTheInnermostObjectThatTakesInput) {
    const auto inner = addButton(*button);
    clicks.setKey(*button, 501);
    clicks.addEventListener(
        *button, [&](const PointerEvent& event) { calls << QString::number(clicks.getKey(event)); });
    // The first tap lands on the inner sprite, which has no key and gives 0. With inputAsWhole the
    // button itself takes the tap and gives 501. Once the scene takes no input, the third tap
    // reaches no handler.
    tap();
    button->inputAsWhole = true;
    tap();
    scene->inputEnabled = false;
    tap();
    EXPECT_THAT(calls, ElementsAre("0", "501"));
}

TEST_F(ClickTest, RegistrationsEndWithTheirSceneOrTheirObject) {
    const auto outside = std::make_shared<Sprite>();
    clicks.addEventListener(*outside, note("outside"));
    clicks.addEventListener(*scene, note("scene"));
    clicks.addEventListener(*button, note("button"));
    // Ends the registrations of the scene and of the button inside it, but not that of the object
    // outside.
    clicks.removeEventListenerAll(*scene);
    tap();
    EXPECT_TRUE(clicks.hitCheck(*outside));
    EXPECT_FALSE(clicks.hitCheck(*button));

    clicks.addEventListener(*button, note("too late"));
    finger.press(ON_BUTTON);
    finger.release(ON_BUTTON);
    // Empties the fixture's pointer as well, so the button can be destroyed while its click is
    // pending. The handler must then not run.
    std::exchange(button, nullptr)->removeFromParent();
    time.wait(1);
    EXPECT_THAT(calls, IsEmpty());
}

} // namespace
} // namespace tobuna::test
