#pragma once

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/NativeExtensions.h"
#include "platform/sdk/RemoteNotifications.h"
#include "platform/sdk/ShareService.h"

#include <map>
#include <set>
#include <vector>

namespace tobuna::test {

/// A share service that notes what it is handed. A sheet stays open until the test calls `close`.
struct FakeShare final : ShareService {
    struct Sheet {
        QString text;
        QImage picture;
    };

    struct File {
        QString path;
        QString package;
        QString uniformType;
    };

    bool isSupported() const override { return supported; }
    std::unique_ptr<Session> setUp(std::function<void()> onClosed) override;

    bool supported = true;
    bool failsToOpen = false;
    bool instagramInstalled = false;

    std::vector<Sheet> sheets;
    std::vector<File> files;
    /// Sends the closed report.
    std::function<void()> close;
};

struct FakeNotifications final : RemoteNotifications {
    bool offersAnyStyle() const override { return offered; }
    std::unique_ptr<Notifier> prepare(OnToken onToken) override;

    /// Hands the token to the notifier, if the game has kept it.
    void sendToken(const QString& token) const;

    bool offered = true;
    int subscriptions = 0;
    std::weak_ptr<OnToken> listener;
};

struct FakeAnalytics final : AnalyticsSdk {
    bool isSupported() const override { return supported; }
    void initialise(const QString& configPath) override;
    void record(const QString& event, const Parameters& parameters) override;

    bool supported = true;
    bool fails = false;
    int initialisations = 0;
    QStringList events;
    Parameters lastParameters;
};

/// The native halves of all extensions. A call is written as its function and arguments joined by blanks.
struct FakeExtensions final : NativeExtensions {
    static constexpr auto ANDROID_AD_ID = "android-ad-id";
    static constexpr auto IOS_AD_ID = "ios-ad-id";

    std::unique_ptr<Context> open(const QString& extensionId, std::function<void()> onStatus) override;

    bool missing = false;
    std::map<QString, QVariant> answers{
        {"adid_func adid_get", ANDROID_AD_ID}, {"isSupportedIDFA", true}, {"getUUID", IOS_AD_ID}};
    std::set<QString> failingCalls;

    /// Both by extension id.
    std::map<QString, QStringList> calls;
    std::map<QString, std::function<void()>> sendStatus;
};

} // namespace tobuna::test
