/*
 * Puts up a share pop-up and turns its buttons into one answer. The first opening composes the
 * content and lays it out; each opening then wires three handlers through SmallPop::show(). A
 * handler starts the closing, hands on the picture if its button asks for that, and notifies
 * onAnswer last. The handlers read content_, so what is sent is the picture that was previewed.
 */
#include "root/SharePop.h"

#include "core/Utility.h"
#include "root/FramedPicture.h"
#include "root/Main.h"
#include "runtime/display/TextField.h"

#include <numeric>

namespace tobuna {
namespace {

constexpr double SHARE_PREVIEW_SCALE = 0.5;
/// Centres the share button when it has no Instagram button beside it.
constexpr double LONE_SHARE_BUTTON_X = 234.55;

} // namespace

void SharePop::open() {
    // A set picture marks the content as composed. Running layOut() again would add a second
    // preview to the clip.
    if (!content_.picture) {
        content_ = compose_();
        layOut();
    }
    // A hidden button takes no presses, so the Instagram button needs no condition here.
    show({{"uiObj.instaButton", [this] { onSharePopInsta(); }},
          {"uiObj.shareButton", [this] { onSharePopShare(); }},
          {"uiObj.closeButton", [this] { onSharePopClose(); }}});
}

void SharePop::layOut() {
    const Main& main = Main::getInstance();
    Sprite& uiObj = clip().child("uiObj");
    auto& shareText = uiObj.child<TextField>("shareText");
    Sprite& shareButton = uiObj.child("shareButton");

    const auto preview =
        std::make_shared<FramedPicture>(clip().library(), content_.picture, content_.previewTop,
                                        content_.picture->height() * SHARE_PREVIEW_SCALE);
    uiObj.addChildAbove(preview, shareText);
    shareText.setText(Utility::getShareText(main.settings) + content_.previewMessage);
    // Halfway between the preview and the button: edges at 700 and 800 put the text at 750.
    shareText.y = std::midpoint(preview->bounds().bottom(), shareButton.bounds().top());

    if (!main.myShare.isInstagram()) {
        uiObj.child("instaButton").visible = false;
        shareButton.x = LONE_SHARE_BUTTON_X;
    }
}

void SharePop::onSharePopShare() {
    Main& main = Main::getInstance();
    // Closing first unwires the buttons, so no further press can answer while the picture is
    // handed on.
    close();
    main.myShare.shareStrImage(Utility::getShareText(main.settings) + content_.message,
                               content_.picture->toImage());
    onAnswer.notify();
}

void SharePop::onSharePopInsta() {
    close();
    Main::getInstance().myShare.shareInstagram(content_.picture->toImage());
    onAnswer.notify();
}

void SharePop::onSharePopClose() {
    close();
    onAnswer.notify();
}

} // namespace tobuna
