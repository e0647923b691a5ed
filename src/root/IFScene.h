#pragma once

namespace tobuna {

/// The life of one full screen, as the scene controller drives it. A scene is built while the curtain covers
/// the screen, and it may be removed before it has ever started.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// The curtain starts to open: the scene is now the current one.
    virtual void _start() = 0;
    /// The frame step, which the scene hooks while it runs.
    virtual void play_loop() = 0;
    /// A change away from the scene has been asked for. It is still seen, but no longer acts.
    virtual void _remove() = 0;
    /// The curtain covers the scene, which is never used again.
    virtual void _delete() = 0;
    /// The scene waits under another one, and comes back. No scene change of this game asks for either.
    virtual void _taiki() = 0;
    virtual void _fukki() = 0;
    /// The app has been suspended, and has resumed.
    virtual void _chudan() = 0;
    virtual void _active() = 0;
};

} // namespace tobuna
