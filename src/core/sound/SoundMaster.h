#pragma once

#include "core/sound/MySoundManager.h"
#include "core/store/SavedData.h"

namespace tobuna {

/// The sound as scenes and pop-ups see it: the engine with the music and the code's effects registered and
/// the saved mute applied. The operations are the engine's, and MySoundManager gives their rules.
class SoundMaster {
public:
    static constexpr Millis DEFAULT_FADE = 1000;

    SoundMaster(Audio& audio, Stage& stage, const RunningState& state, const SavedData& saved);

    MySoundManager sm;

    /// Mutes or unmutes every registered sound, as the saved data says.
    void muteSet();

    void playBGM(const QString& name) { sm.playBGM(name); }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(Millis msec = DEFAULT_FADE) { sm.stopFadeBGM(msec); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }

    void playSE(const QString& name) { sm.playSE(name); }
    void stopSE(const QString& name) { sm.stopSE(name); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }

private:
    const SavedData& saved_;
};

} // namespace tobuna
