/*
 * Picks one of three states at construction: the symbol alone, a silhouette beside the button, or
 * the shown picture in the middle with its mark at the end. The sample hangs under sampleBase_, so
 * moving that base moves the sample with it.
 */
#include "play/stage/SecretWindow.h"

#include "data_type/Pro.h"

namespace tobuna {
namespace {

constexpr double SECRET_X_BESIDE_BUTTON = -42.3;
constexpr double SECRET_PLATE_SCALE = 0.7;

} // namespace

SecretWindow::SecretWindow(MovieClip& scene, const QString& secretName, bool found)
    : window_(scene.clip("secretWindow")), sampleBase_(window_.child("sampleBase")) {
    window_.visible = !secretName.isEmpty();
    scene.child("nonSecretSimbol").visible = secretName.isEmpty();
    if (secretName.isEmpty()) {
        hideHintButton();
        return;
    }
    addSecretSample(secretName);
    if (found) {
        // addSecretSample() has just set the base beside the button, so this must follow it to
        // bring the base back to x 0.
        hideHintButton();
        mark().skipToEnd();
        sample_->showPicture();
        sample_->plate().showLetters();
    }
}

void SecretWindow::addSecretSample(const QString& nameStr) {
    sampleBase_.x = SECRET_X_BESIDE_BUTTON;
    sample_ = sampleBase_.emplaceChild<Sample>(window_.library(), nameStr, Pro::getSecSampleScale(nameStr));
    sample_->plate().setScale(SECRET_PLATE_SCALE);
}

void SecretWindow::hideHintButton() {
    hintButton().visible = false;
    sampleBase_.x = 0;
}

} // namespace tobuna
