#pragma once

#include "root/SmallPop.h"

namespace tobuna {

/// Offers to add the game's LINE account as a friend, which opens a page in the system's browser.
class LineFriendPop final : public SmallPop {
public:
    /// See SmallPop for where it lies.
    explicit LineFriendPop(Sprite& owner, QString marker = {})
        : SmallPop(owner, "LineFriendPop", std::move(marker)) {}

    /// Either button has been pressed, and the closing has begun.
    Signal<> onAnswer;

    void open();

private:
    void onLineFrPopAdd();
    void onLineFrPopClose();
};

} // namespace tobuna
