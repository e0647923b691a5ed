/*
 * Tests how the InterAdMC clip opens by itself after a period without input, counted in frames.
 * SetUp() gives it a period of 60 s, and framesUntilOpen() measures the wait and closes the clip
 * for the next measurement.
 */
#include "ads/AdBench.h"

namespace tobuna::test {
namespace {

struct IdleInterstitial : testing::Test, AdBench {
    static constexpr int PERIOD = 60 * Stage::LAUNCH_FRAME_RATE;

    void SetUp() override {
        launch();
        rig.root->addChild(stage.library().clip("PressBlocker"));
        clip().setHouchiDispSec(60);
    }

    InterAdMC& clip() { return *rig.ads->interAdMC; }
    bool musicSounds() const { return rig.audio.sounding(MAIN_MUSIC.symbol) != nullptr; }

    /// The frames until it opens; it is closed again afterwards.
    int framesUntilOpen() {
        // The count stops at two periods, so a clip that stays closed fails the comparison instead
        // of looping for ever.
        int count = 0;
        for (; !clip().isDisplayed() && count < 2 * PERIOD; ++count) {
            frames();
        }
        clip()._stop();
        return count;
    }
};

TEST_F(IdleInterstitial, APressOrADragRestartsThePeriodButHoldingStillDoesNot) {
    EXPECT_EQ(framesUntilOpen(), PERIOD);

    frames(100);
    stage.pointer().press({100, 100});
    // The pointer is still down here, yet the clip opens after one full period: the press dropped
    // the 100 frames, and holding still added no delay.
    EXPECT_EQ(framesUntilOpen(), PERIOD);

    // Held away from the point of the press, the pointer keeps the clip closed for two whole
    // periods.
    stage.pointer().move({200, 100});
    frames(2 * PERIOD);
    EXPECT_FALSE(clip().isDisplayed());
}

TEST_F(IdleInterstitial, TheCountStandsUnderTheFullScreenAdAndRunsUnderTheWall) {
    frames(100);
    rig.ads->_start_jishaZengamen();
    frames(2 * PERIOD);
    rig.ads->_start_jishaWall();
    // The 100 frames from before were kept while the full-screen ad was open, and the wall lets
    // the count go on; the clip then replaces the wall.
    EXPECT_EQ(framesUntilOpen(), PERIOD - 100);
    EXPECT_FALSE(rig.ads->_is_disp_jishaWall());
}

TEST_F(IdleInterstitial, SwitchedOffItWaitsAndThenCountsFromTheStart) {
    frames(100);
    clip().setHouchiOn(false);
    frames(2 * PERIOD);
    clip().setHouchiOn(true);
    EXPECT_EQ(framesUntilOpen(), PERIOD);
}

TEST_F(IdleInterstitial, ItPausesTheMusicUntilThePlayerClosesIt) {
    rig.sound.playBGM(MAIN_MUSIC.name);
    frames(PERIOD);
    EXPECT_EQ(clip().currentFrame(), 2);
    EXPECT_FALSE(musicSounds());
    click("InterAdMC.close_btn");
    EXPECT_TRUE(musicSounds());

    frames(PERIOD);
    // Starting the open clip turns it from frame 2 to frame 1, and closing it then no longer
    // resumes the music.
    EXPECT_TRUE(rig.ads->_start_interAdMC());
    EXPECT_EQ(clip().currentFrame(), 1);
    click("InterAdMC.close_btn");
    EXPECT_FALSE(musicSounds()) << "whoever turned it into the ordinary look sees to the music";
}

} // namespace
} // namespace tobuna::test
