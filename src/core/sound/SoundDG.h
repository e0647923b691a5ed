#pragma once

#include "core/sound/SoundMaster.h"

namespace tobuna {

/// The sound as timeline clips see it: their frames' sound cues come here.
class SoundDG {
public:
    SoundDG(SoundMaster& soundMaster, Library& library) : soundMaster_(soundMaster), library_(library) {}

    /// Registers the clips' effects, unmuted, and starts to play their cues.
    void regist() {
        for (const SoundEntry& effect : CLIP_EFFECTS) {
            soundMaster_.sm.addSE(effect);
        }
        cues_ = library_.onSoundCue.connect([this](const QString& name) { playSE(name); });
    }

    void playSE(const QString& name) { soundMaster_.playSE(name); }

private:
    SoundMaster& soundMaster_;
    Library& library_;
    Subscription cues_;
};

} // namespace tobuna
