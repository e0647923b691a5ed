/*
 * Tests the change from one scene to the next behind the loading curtain, measured in stage
 * frames. Each test starts a Harness, asks for a scene through main() and steps frames by hand, so
 * the expected counts are exact. They cover the plain change, one broken by a suspension, one
 * overtaken by a second request, and the area the curtain hides.
 */
#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

// Gives 0 if a scene already runs. The cap of 200 makes a change that never finishes fail the
// caller's comparison instead of hanging the test.
int framesUntilASceneRuns(Harness& game) {
    int frames = 0;
    for (; !game.isIn() && frames < 200; ++frames) {
        game.frames();
    }
    return frames;
}

TEST(SceneChange, TheCurtainOpensAsSoonAsTheFrameRateAllows) {
    Harness game;
    game.launch();
    EXPECT_EQ(framesUntilASceneRuns(game), 11);
    EXPECT_FALSE(game.main().isLoadingFrameFin());
    game.frames(7);
    EXPECT_TRUE(game.main().isLoadingFrameFin());

    // A weak pointer leaves the old scene's lifetime alone, so its expiry pins the destruction to
    // the eighth frame.
    const std::weak_ptr<DisplayObject> old = game.scene().weak_from_this();
    game.main().toSceneWithImage(SceneId::TitleScene);
    game.frames(7);
    EXPECT_FALSE(old.expired());
    game.frames();
    EXPECT_TRUE(old.expired());
    // Eight frames have passed since the request, so 13 more must follow.
    EXPECT_EQ(8 + framesUntilASceneRuns(game), 21);
}

TEST(SceneChange, AnInterruptedWindowStartsOver) {
    Harness game;
    game.start();
    game.main().toSceneWithImage(SceneId::TitleScene);
    game.frames(12);
    game.suspend();
    game.wait(3000);
    game.resume();
    // An undisturbed change takes 21 frames and would need only 9 more here; starting over takes
    // 29 after the resume.
    EXPECT_EQ(12 + framesUntilASceneRuns(game), 41);
}

TEST(SceneChange, ASecondRequestInAnyFrameWinsAndLeavesOneScene) {
    Harness game;
    game.start();
    // Tries the second request at each point of the first change and beyond its end; at 0 both
    // come in the same frame.
    for (int frames = 0; frames < 30; ++frames) {
        game.main().toSceneWithImage(SceneId::PlayScene);
        game.frames(frames);
        game.goTo(SceneId::TitleScene);
        const auto isScene = [](const auto& child) {
            return dynamic_cast<BaseScene*>(child.get()) != nullptr;
        };
        ASSERT_EQ(std::ranges::count_if(game.main().children(), isScene), 1)
            << "after " << frames << " frames";
        ASSERT_EQ(game.stage().frameRate(), 24);
    }
}

TEST(SceneChange, TheCurtainHidesAllOfAnyScreen) {
    for (const QSize screen : {QSize(640, 1120), QSize(585, 1266), QSize(1920, 1080)}) {
        Harness game(DeviceInfo::of(DeviceProfile::Android, screen));
        game.start();
        game.main().toSceneWithImage(SceneId::TitleScene);
        game.frames(12);
        const QImage covered = game.screenshot().copy();
        // With all but the curtain hidden, an equal picture proves that nothing showed past it.
        for (const auto& child : game.main().children()) {
            child->visible = child == game.main().sceneController.loading;
        }
        EXPECT_TRUE(game.screenshot() == covered) << screen.width();
    }
}

} // namespace
} // namespace tobuna::test
