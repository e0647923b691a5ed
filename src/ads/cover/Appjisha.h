#pragma once

#include "ads/cover/AdAppJisha.h"
#include "ads/page/AdAddresses.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

struct WallPictures {
    PicturePtr haikei;
    PicturePtr close_btn;
    PicturePtr title;
};

/// The cross-promotion wall: the maker's page of its other apps over the whole display. It stays open until
/// it is closed, with or without a page, and keeps a good page for the next opening.
class Appjisha final : public MovieClip {
public:
    Appjisha(const AdContext& context, const AdAddresses& addresses, const WallPictures& pictures);

    /// Puts the wall on top of the root.
    void _start();
    void call_stop();

    bool isDisplayed() const { return page_.isStarted(); }

private:
    /// Moves the children to the display's edges and gives the page's rectangle.
    QRect layOut(QSize display);
    void showLoading(bool loading);

    const AdContext& context_;
    QRect pageArea_;
    AdAppJisha page_;
    Subscription closePress_;
};

} // namespace tobuna
