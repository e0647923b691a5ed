#pragma once

#include "play/Sample.h"

namespace tobuna {

/// The window at the top of a stage that shows its secret word: a silhouette beside a hint button until the
/// word is found, and then its picture with a mark. A stage without a secret shows a symbol in its place, and
/// has neither sample() nor use for the other operations.
class SecretWindow {
public:
    /// `secretName` is empty for none.
    SecretWindow(MovieClip& scene, const QString& secretName, bool found);

    Sprite& hintButton() const { return window_.child("hintButton"); }
    /// Takes the button away and moves the sample to the middle.
    void hideHintButton();

    MovieClip& mark() const { return window_.clip("mark"); }
    Sample& sample() const { return *sample_; }

private:
    void addSecretSample(const QString& nameStr);

    MovieClip& window_;
    Sprite& sampleBase_;
    std::shared_ptr<Sample> sample_;
};

} // namespace tobuna
