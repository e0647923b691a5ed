#pragma once

#include "runtime/Subscription.h"

namespace tobuna {

class Main;

/// The application's life-cycle rules: the display set-up, suspension, resumption and exit.
class MainShori {
public:
    /// An absence of this many seconds or more ends at the title.
    static constexpr int CHUDAN_SEC = 900;

    explicit MainShori(Main& main) : main_(main) {}

    /// Works out the displayed size from the screen's shape.
    void _constract();

    /// Pauses ads, sound, scene and frames, and saves the time. Does nothing when already suspended.
    void _chudan();

    /// Goes on where the app stopped, as a rule with an interstitial, or after a long absence goes to the
    /// title. Does nothing while the app is running or the share sheet or a video covers it.
    void _active();

    void _exit();

    /// Whether the last suspension began CHUDAN_SEC or more ago.
    bool wasAwayLong() const;

private:
    void useScreenAndSound();
    void returnToTitle();
    void resumeInPlace();
    void showResumeInterstitial(bool backFromCover);

    Main& main_;
    Subscription soundStopStep_;
};

} // namespace tobuna
