#pragma once

#include "platform/Clock.h"

#include <array>

namespace tobuna {

/// One sound as the game plays it. Two names over one library sound are two voices.
struct SoundEntry {
    const char* name;
    /// The library sound: assets/sounds/<symbol>.ogg.
    const char* symbol;
    /// 1 is the sound as stored.
    double volume = 1;
    Millis offset = 0;
    int loops = 1;
};

inline constexpr SoundEntry MAIN_MUSIC{"MainBGM3", "MainBGM3", 0.5, 0, 30000};

/// The effects that code plays, through SoundMaster.
inline constexpr auto CODE_EFFECTS = std::to_array<SoundEntry>({
    {"click", "ClickSound", 0.8},
    {"decision", "DecisionSound", 0.3},
    {"KabeStop", "KabeStop"},
    {"StopSE", "StopSE"},
    {"StopSE3", "StopSE3", 0.5, 100},
    {"StopSE4", "StopSE4", 0.5, 900},
    {"StopSE5", "StopSE5", 0.5, 900},
    {"SE_Btn_On", "SE_Btn_On"},
    {"SE_Btn_Off", "SE_Btn_Off"},
    {"NewRecSound", "NewRecSound"},
    {"E3Sound2", "E3Sound"},
    {"E4Sound2", "E4Sound"},
});

/// The effects that clips play from their frames, through SoundDG.
inline constexpr auto CLIP_EFFECTS = std::to_array<SoundEntry>({
    {"E1Sound", "E1Sound"},
    {"E3Sound", "E3Sound"},
    {"E4Sound", "E4Sound"},
    {"E5Sound", "E5Sound"},
    {"E6Sound", "E6Sound"},
    {"E7Sound", "E7Sound"},
    {"E8Sound", "E8Sound"},
    {"E9Sound", "E9Sound"},
    {"E2Sound", "E2Sound", 0.7},
    {"J1Sound", "J1Sound"},
    {"J2Sound", "J2Sound", 2.5},
    {"NewRecSound2", "NewRecSound"},
    {"NewRecSound3", "NewRecSound3"},
});

} // namespace tobuna
