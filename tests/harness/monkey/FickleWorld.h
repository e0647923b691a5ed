#pragma once

#include "harness/Harness.h"
#include "harness/monkey/Dice.h"
#include "harness/monkey/Tally.h"

namespace tobuna::test {

/// Everything outside the game, on a bad day: servers and pages that answer, fail, hang or talk nonsense,
/// video networks that come and go and report out of turn, and the share sheet. One serves for one run of the
/// app.
class FickleWorld {
public:
    /// Sets the whole world up, mostly in working order.
    FickleWorld(Harness& game, Dice& dice, Tally& tally);

    /// One server, page or SDK behaves differently from now on.
    void change();
    /// A page completes, fails or follows a link, unasked.
    void stirPage();
    /// A report that nobody waits for any more.
    void reportLate();

    /// Whether a video or a share sheet is over the game.
    bool covers();
    /// Ends it, in one of the ways in which a viewer can. Throws std::runtime_error when she is still in the
    /// app and the game does not go on.
    void uncover();

private:
    static constexpr std::size_t VIDEO_SDK_COUNT = 4;

    void changeServer(const QString& path, const QString& goodReply);
    void changePage(const QString& path);
    void changeVideoSdk(FakeVideoSdk& sdk);
    void changeServices();
    QString networksReply();
    QString garbled(QString text);
    Millis someDelay();

    void endVideo(const FakeVideoSdk& sdk, bool clicked);
    void endShare(bool leavesApp);

    Harness& game_;
    FakeSdks& sdks_;
    Dice& dice_;
    Tally& tally_;
    std::array<FakeVideoSdk*, VIDEO_SDK_COUNT> videoSdks_;
    std::vector<std::function<void()>> changes_;
    /// The SDK whose video is up, and that of the last one to end.
    const FakeVideoSdk* playing_ = nullptr;
    const FakeVideoSdk* played_ = nullptr;
};

} // namespace tobuna::test
