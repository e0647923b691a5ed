/*
 * Registers the music and the code's effects with the engine, then applies the saved mute; the
 * mute comes last because a newly added sound starts unmuted.
 */
#include "core/sound/SoundMaster.h"

namespace tobuna {

SoundMaster::SoundMaster(Audio& audio, Stage& stage, const RunningState& state, const SavedData& saved)
    : sm(audio, stage, state), saved_(saved) {
    for (const SoundEntry& effect : CODE_EFFECTS) {
        sm.addSE(effect);
    }
    sm.addBGM(MAIN_MUSIC);
    muteSet();
}

void SoundMaster::muteSet() {
    if (saved_.get(keys::soundNg) == 1) {
        sm.volOffBGM();
        sm.volOffSE();
    } else {
        sm.volOnBGM();
        sm.volOnSE();
    }
}

} // namespace tobuna
