#pragma once

#include "root/SmallPop.h"

namespace tobuna {

/// What a result offers to share.
struct ShareContent {
    PicturePtr picture;
    /// The y of the top edge of the picture's preview.
    double previewTop = 0;
    /// The message as it is previewed and as it is sent. The app's name and link go in front of both.
    QString previewMessage;
    QString message;
};

/// Shows a picture and a text before they leave the game, and hands them to the system's share sheet, or the
/// picture to Instagram where that is installed. Its content and its buttons are fixed at the first opening.
class SharePop final : public SmallPop {
public:
    /// `compose` is asked once, at the first opening.
    SharePop(Sprite& owner, std::function<ShareContent()> compose)
        : SmallPop(owner, "SharePop"), compose_(std::move(compose)) {}

    /// Any of the buttons has been pressed, and the closing has begun.
    Signal<> onAnswer;

    void open();

private:
    void layOut();
    void onSharePopShare();
    void onSharePopInsta();
    void onSharePopClose();

    std::function<ShareContent()> compose_;
    ShareContent content_;
};

} // namespace tobuna
