/*
 * Tests music and effects on a fake audio platform that runs on the virtual stage's time, so
 * positions and gains can be checked exactly. The fixture joins the sound master, the clips and
 * the two pieces of state they depend on: the suspension flag and the saved mute setting. Much of
 * the testing is about sounds interrupted by a suspension, a fade or a mute.
 */
#include "core/sound/SoundDG.h"
#include "support/FakeAudio.h"
#include "support/VirtualStage.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

class SoundEngineTest : public testing::Test {
protected:
    SoundEngineTest() { clips.regist(); }

    // Null when the music is not sounding, which is how the tests see that a fade has ended.
    const Playback* music() const { return audio.sounding("MainBGM3"); }
    // Goes through a suspension with the flag raised before the sounds are halted and lowered
    // before they are replayed. The calls in between, a second halt, a new effect and a stop,
    // arrive while suspended and must change nothing.
    void suspendFor(Millis duration) {
        state.chudanFlg = true;
        sound.chudanBGM();
        sound.chudanSEAll();
        time.wait(duration);
        sound.chudanBGM();
        sound.playSE("click");
        sound.stopBGM();
        state.chudanFlg = false;
        sound.rePlayBGM();
        sound.rePlaySEAll();
    }

    VirtualStage time;
    FakeAudio audio{time.stage};
    RunningState state;
    SavedData saved;
    SoundMaster sound{audio, time.stage, state, saved};
    SoundDG clips{sound, time.stage.library()};
};

TEST_F(SoundEngineTest, MusicLoopsAndIsNotRestartedByItsOwnName) {
    sound.playBGM("MainBGM3");
    time.wait(FakeAudio::MUSIC_LENGTH + 500);
    sound.playBGM("MainBGM3");
    sound.playBGM("nothing");
    // One full length and 500 ms have passed, so the loop stands at 500. A restart by the same
    // name would give 0, and an unknown name must not end the music.
    EXPECT_EQ(music()->position(), 500);
}

TEST_F(SoundEngineTest, EffectsHaveOneVoiceEachWithTheirOffsetAndVolume) {
    sound.playSE("StopSE4");
    time.wait(300);
    sound.playSE("StopSE4");
    // This effect starts 900 ms in. A first voice left running would be at 1200 by now.
    EXPECT_EQ(audio.sounding("StopSE4")->position(), 900);

    time.stage.library().onSoundCue.notify("J2Sound");
    EXPECT_EQ(audio.sounding("J2Sound")->gain(), 2.5);

    sound.playSE("E3Sound");
    sound.playSE("E3Sound2");
    // The names differ only by their ending, so stopping one must not reach the other.
    sound.stopSE("E3Sound2");
    EXPECT_NE(audio.sounding("E3Sound"), nullptr);
}

TEST_F(SoundEngineTest, ASixthEffectCutsOffTheOldestAndASceneChangeReleasesTheFinished) {
    // Playing E1Sound again makes it recent, which leaves E2Sound as the oldest of the five when
    // E6Sound needs a voice.
    for (const char* name : {"E1Sound", "E2Sound", "E3Sound", "E4Sound", "E5Sound", "E1Sound", "E6Sound"}) {
        sound.playSE(name);
        time.wait(10);
    }
    EXPECT_EQ(audio.sounding("E2Sound"), nullptr);
    EXPECT_NE(audio.sounding("E1Sound"), nullptr);

    time.wait(FakeAudio::EFFECT_LENGTH);
    sound.playSE("E6Sound");
    EXPECT_EQ(audio.decodedCount, 5);
    sound.sm.no_play_del_all();
    // Finished effects stay decoded until this call; only E6Sound, which is sounding again, is
    // kept.
    EXPECT_EQ(audio.decodedCount, 1);
}

TEST_F(SoundEngineTest, AFadeTakesItsStepsAcrossASuspension) {
    sound.playBGM("MainBGM3");
    time.wait(1030);
    sound.stopFadeBGM(400);
    std::vector<double> gains{music()->gain()};
    // Each step of the fade is followed by a suspension of five seconds. If that time counted
    // towards the fade, steps would be missing from the list. The frame limit ends the loop if the
    // fade never does.
    for (int frame = 0; frame < 30 && music(); ++frame) {
        if (music()->gain() != gains.back()) {
            gains.push_back(music()->gain());
            suspendFor(5000);
        }
        time.frames();
    }
    EXPECT_THAT(gains, testing::ElementsAre(0.5, 0.375, 0.25, 0.125));

    // The next start has to be at the full gain again, not at the level where the fade ended.
    sound.playBGM("MainBGM3");
    EXPECT_EQ(music()->gain(), 0.5);
}

TEST_F(SoundEngineTest, AnInterruptedEffectPlaysItsRestAndNothingStartsWhileSuspended) {
    sound.playSE("E1Sound");
    time.wait(1000);
    suspendFor(60'000);
    // The second entry is the effect being resumed; the click asked for during the suspension is
    // absent.
    EXPECT_THAT(audio.started, testing::ElementsAre("E1Sound", "E1Sound"));
    EXPECT_EQ(audio.sounding("E1Sound")->position(), 1000);
    time.wait(FakeAudio::EFFECT_LENGTH - 1000);
    EXPECT_EQ(audio.sounding("E1Sound"), nullptr);
}

TEST_F(SoundEngineTest, MutedSoundsPlayOnInSilenceAndAFadeWaitsForTheUnmute) {
    saved.set(keys::soundNg, 1);
    sound.muteSet();
    sound.playBGM("MainBGM3");
    clips.playSE("J1Sound");
    EXPECT_EQ(audio.sounding("J1Sound")->gain(), 0);
    sound.stopFadeBGM(400);
    // Far longer than the fade of 400 ms, yet the music is still there, silent, because the fade
    // waits.
    time.wait(2000);
    EXPECT_EQ(music()->gain(), 0);

    saved.set(keys::soundNg, 0);
    sound.muteSet();
    EXPECT_EQ(music()->gain(), 0.5);
    // Now the fade runs, and 500 ms are enough for it to finish and end the music.
    time.wait(500);
    EXPECT_EQ(music(), nullptr);
}

TEST_F(SoundEngineTest, CarriesOnWhenThePlatformHasNoChannel) {
    audio.refusesToPlay = true;
    sound.playBGM("MainBGM3");
    // With no channel behind the music, the fade and the whole suspension have nothing to work on
    // and must still pass without a crash.
    sound.stopFadeBGM();
    suspendFor(100);
    audio.refusesToPlay = false;
    sound.stopBGM();
    sound.playBGM("MainBGM3");
    EXPECT_NE(music(), nullptr);
}

} // namespace
} // namespace tobuna::test
