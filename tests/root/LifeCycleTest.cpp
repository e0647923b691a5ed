/*
 * Checks how the game fits itself to a screen and what it keeps over a suspension. A short absence
 * goes on in the same scene, with its sound and frame rate; from LONG_ABSENCE on, the game leaves
 * for another scene.
 */
#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

constexpr Millis LONG_ABSENCE = 900'000;

TEST(LifeCycle, TheDisplayedSizeFollowsTheScreen) {
    struct Case {
        DeviceProfile profile;
        QSize screen;
        QSize displayed;
    };
    // At 1080 by 1920 the width becomes 640 and the height 640 * 1920 / 1080 = 1137.8, cut to
    // 1137. The tall 1170 by 2532 screen would give 1385 but stops at 1270. The 3 to 4 screen is
    // fitted by height on iOS, 1120 * 3 / 4 = 840, while the desktop keeps 640 by 1120.
    for (const Case& c : std::initializer_list<Case>{{DeviceProfile::Android, {640, 1120}, {640, 1120}},
                                                     {DeviceProfile::Android, {1080, 1920}, {640, 1137}},
                                                     {DeviceProfile::Ios, {1170, 2532}, {640, 1270}},
                                                     {DeviceProfile::Ios, {1536, 2048}, {840, 1120}},
                                                     {DeviceProfile::Desktop, {1536, 2048}, {640, 1120}}}) {
        Harness game(DeviceInfo::of(c.profile, c.screen));
        game.launch();
        EXPECT_EQ(QSize(game.main().state.displayWidth, game.main().state.displaynHeight), c.displayed);
        // Whatever is added to 640 by 1120 is shared evenly between opposite sides.
        EXPECT_EQ(game.stage().displayedArea().center(), QPointF(320, 560));
        EXPECT_EQ(game.device.keptAwake, c.profile == DeviceProfile::Ios);
    }
}

TEST(LifeCycle, ASuspensionStopsFramesAndSoundAndAResumeGoesOnFromThere) {
    Harness game(DeviceInfo::of(DeviceProfile::Ios));
    game.start();
    game.main().soundMaster.playBGM("MainBGM3");
    game.main().setFrameRate(32);
    game.wait(2000);
    const Millis position = game.audio().sounding("MainBGM3")->position();
    const BaseScene* scene = &game.scene();
    int framesAway = 0;
    game.afterFrame = [&] { ++framesAway; };

    game.suspend();
    // A second suspension in a row must not spoil what the resume restores.
    game.suspend();
    EXPECT_EQ(game.saved().get(keys::lastAppData), game.stage().clock().wallSeconds());
    // One second short of a long absence, so the scene has to survive.
    game.wait(LONG_ABSENCE - 1000);
    EXPECT_EQ(framesAway, 0);
    EXPECT_EQ(game.audio().sounding("MainBGM3"), nullptr);
    EXPECT_FALSE(game.device.keptAwake);

    game.resume();
    EXPECT_EQ(&game.scene(), scene);
    EXPECT_EQ(game.stage().frameRate(), 32);
    EXPECT_EQ(game.audio().sounding("MainBGM3")->position(), position);
    EXPECT_TRUE(game.device.keptAwake);
}

TEST(LifeCycle, ALongAbsenceEndsOnTheTitleSideForOnce) {
    Harness game;
    game.start();
    game.goTo(SceneId::PlayScene);
    game.main().setToStageSelectFlg(true);

    game.suspend();
    game.wait(LONG_ABSENCE);
    game.resume();
    EXPECT_FALSE(game.isIn());
    // Reading the flag has an effect: the long absence hides it from the first call, and the
    // second sees the stored value. The order of these two lines matters.
    EXPECT_FALSE(game.main().getToStageSelectFlg());
    EXPECT_TRUE(game.main().getToStageSelectFlg());
    game.waitForScene();
    EXPECT_EQ(game.stage().frameRate(), 24);
}

TEST(LifeCycle, ClosingExitsWithZero) {
    Harness game;
    game.launch();
    game.stage().onExiting.notify();
    EXPECT_EQ(game.device.exitCode, 0);
}

} // namespace
} // namespace tobuna::test
