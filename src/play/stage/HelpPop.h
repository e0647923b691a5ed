#pragma once

#include "root/BasePop.h"
#include "runtime/display/PointerEvent.h"

namespace tobuna {

/// Offers a stage's two hints, the names' letters and an exchange of two blocks. A hint's button only asks
/// the scene for a video; the pop-up stays open until it is closed. It closes by playing its opening
/// backwards.
class HelpPop final : public BasePop {
public:
    static constexpr auto HELP_AD_EVENT_NAME = "HELP_AD_EVENT";
    static constexpr auto HELP_CLOSE_EVENT_NAME = "HELP_CLOSE_EVENT";
    static constexpr int HINT_BUTTON_KEY_BASE = 500;

    static constexpr int LETTERS_HINT = 1;
    static constexpr int SWAP_HINT = 2;

    HelpPop();

    void play_loop() override;
    void startShowPop() override;
    void finishShowPop() override;
    void startClosePop() override;
    void finishClosePop() override;

    /// The hint whose button was pressed last; 0 before any.
    int getPressedHintNo() const { return pressedHint_; }
    /// Disabled, the letters' hint is dimmed, and takes no press from the next opening on.
    void setHint1Enable(bool isEnable);

private:
    Sprite& hintButton(int hintNo) const;
    void wireHint(int hintNo);
    void onHintButton(const PointerEvent& event);

    int pressedHint_ = 0;
    bool hint1Enable_ = true;
};

} // namespace tobuna
