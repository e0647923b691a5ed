#pragma once

#include "root/IFScene.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

class Main;
class MySqlLite;

/// What all scenes share: the frame step, the music, the mute switch, the footer banner, the frame rate and
/// the clearing up. An override calls the base operation first and then does its own part.
class BaseScene : public MovieClip, public IFScene {
public:
    static constexpr int MENU_FRAME_RATE = 24;
    static constexpr int PLAY_FRAME_RATE = 32;

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;

protected:
    explicit BaseScene(const QString& symbol);

    /// Applies the saved mute.
    virtual void initSoundStatus();
    /// Flips, applies and saves the mute.
    virtual void switchSoundStatus();

    Main& main;
    MySqlLite& so;
    /// The music that the scene starts; while it is empty the scene leaves the music alone.
    QString bgmTitle;
    /// Set by the scene's sound button; the next frame step flips the mute.
    bool volumeSwitchFlg = false;

private:
    void hookFrameStep();

    Subscription frameStep_;
};

} // namespace tobuna
