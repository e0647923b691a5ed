/*
 * Puts the saved-data store's error message on the stage and runs its action when the button is
 * clicked. The layer and its hooks are built on the first message and reused for later ones, which
 * replace only the text, the button and the action. The frame hook then keeps the layer on top.
 */
#include "core/DbErrorScreen.h"

#include "runtime/display/TextField.h"
#include "runtime/picture/BoxPicture.h"

#include <utility>

namespace tobuna {
namespace {

constexpr double ERROR_TEXT_PADDING = 20;
constexpr BoxStyle ERROR_BUTTON_STYLE{.fill = QColor(0x66, 0xCC, 0xFF), .radius = 8};

} // namespace

DbErrorScreen::~DbErrorScreen() {
    // The stage shares ownership of the layer, so it would stay on display if it were not removed
    // here.
    if (layer_) {
        layer_->removeFromParent();
    }
}

void DbErrorScreen::disp_err_pop(const StoreError& error) {
    if (!layer_) {
        build();
    }
    errLastFunc_ = error.action;
    auto& message = layer_->child<TextField>("message");
    message.setText(QString(error.message).replace("<br>", "\n").replace('\t', ' '));
    // The button hangs below the message, so the new text must be set before its bounds are read.
    showButton(error.buttonLabel, message.bounds().bottom() + ERROR_TEXT_PADDING);
    layer_->setPosition(stage_.displayedArea().topLeft());
    stage_.addChild(layer_);
    // Set before the event goes out, so that its listeners already find the flag.
    state_.dbErrorFlg = true;
    stage_.dispatchEvent(SHOWN_EVENT_NAME);
}

void DbErrorScreen::build() {
    layer_ = stage_.library().clip("DbErrorScreen");
    // Not through the click registry: the store can fail before that exists.
    Sprite& button = layer_->child("button");
    hooks_.push_back(button.onPress.connect([this](const PointerEvent&) { pressed_ = true; }));
    hooks_.push_back(button.onRollOut.connect([this](const PointerEvent&) { pressed_ = false; }));
    hooks_.push_back(button.onRelease.connect([this](const PointerEvent&) {
        // The action is copied because it may itself raise another message, which replaces
        // errLastFunc_ while the call runs. The exchange comes first, so a release uses up the
        // press even when there is no action.
        if (const auto action = errLastFunc_; std::exchange(pressed_, false) && action) {
            action();
        }
    }));
    hooks_.push_back(stage_.onFrame.connect([this] { play_loop(); }));
}

void DbErrorScreen::showButton(const QString& label, double top) {
    Sprite& button = layer_->child("button");
    button.visible = !label.isEmpty();
    button.y = top;
    auto& text = button.child<TextField>("label");
    text.setText(label);
    // The face is made to fit the label: a text of 100 by 30 gets a face of 120 by 50.
    const QSizeF size = text.bounds().size() + QSizeF(ERROR_TEXT_PADDING, ERROR_TEXT_PADDING);
    button.child<Bitmap>("face").picture = std::make_shared<BoxPicture>(size, ERROR_BUTTON_STYLE);
}

void DbErrorScreen::play_loop() {
    // After a message at start-up, the root has come onto the stage later than the layer.
    if (!state_.chudanFlg) {
        stage_.addChild(layer_);
    }
}

} // namespace tobuna
