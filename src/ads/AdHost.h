#pragma once

namespace tobuna {

/// The calls that the in-house ads make up to the application.
class AdHost {
public:
    virtual ~AdHost() = default;

    /// A network video is about to cover the game, and has gone again.
    virtual void suspendApp() = 0;
    virtual void resumeApp() = 0;

    /// The full-screen ad shows its page, has been closed, has failed.
    virtual void call_zengamen_ok() = 0;
    virtual void call_zengamen_stop() = 0;
    virtual void call_zengamen_ng() = 0;

    /// The cross-promotion wall has been closed.
    virtual void call_appJisha_stop() = 0;
};

} // namespace tobuna
