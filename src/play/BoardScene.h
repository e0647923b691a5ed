#pragma once

#include "root/BaseScene.h"

namespace tobuna {

/// What the two scenes with a board, a stage and the challenge, share: a sound button, and no idle
/// interstitial while the child thinks. The clip has the child "volumeSelectButton", a VolumeButton.
class BoardScene : public BaseScene {
public:
    void _start() override;
    void _remove() override;

protected:
    explicit BoardScene(const QString& symbol);

    void switchSoundStatus() override;

    /// Makes a clip that is drawn as a full-screen pop-up is, just below the depth marker.
    std::shared_ptr<MovieClip> addFullScreenClip(const QString& symbol, const QString& marker);

private:
    bool isSoundOn() const;
    void showSoundStatus() const;

    MovieClip& volumeSelectButton_;
};

} // namespace tobuna
