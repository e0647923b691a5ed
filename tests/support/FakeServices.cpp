/*
 * Implements the fake share, notification, analytics and extension services. Each hands the game a
 * small object that writes what it is asked into the fake's public fields, where the test reads
 * it. Callbacks go the other way: the fake keeps them, and the test calls them to play the part of
 * the phone. Failures are ordered through flags and raised as SdkError.
 */
#include "support/FakeServices.h"

#include "platform/sdk/SdkError.h"

#include <QFileInfo>

namespace tobuna::test {

namespace {

void refuseIf(bool told) {
    if (told) {
        throw SdkError("told to fail");
    }
}

class FakeShareSession final : public ShareService::Session {
public:
    explicit FakeShareSession(FakeShare& service) : service_(service) {}

    void openSheet(const QString& text, const QImage& picture) override {
        // Refuses before noting anything, so a failed sheet does not appear in the list.
        refuseIf(service_.failsToOpen);
        service_.sheets.push_back({text, picture});
    }

    void offerFile(const QString& nativePath, const QString& package, const QString& uniformType) override {
        refuseIf(service_.failsToOpen);
        service_.files.push_back({nativePath, package, uniformType});
    }

    bool isAppInstalled(const QString& androidPackage, const QString& iosScheme) const override {
        // Both names must match, so asking with a wrong package or scheme gives false even when
        // the app is marked as installed.
        return service_.instagramInstalled && androidPackage == "com.instagram.android" &&
               iosScheme == "instagram://app";
    }

private:
    FakeShare& service_;
};

class FakeNotifier final : public RemoteNotifications::Notifier {
public:
    FakeNotifier(FakeNotifications& service, RemoteNotifications::OnToken onToken)
        : service_(service), onToken_(std::make_shared<RemoteNotifications::OnToken>(std::move(onToken))) {}

    void subscribe() override {
        ++service_.subscriptions;
        service_.listener = onToken_;
    }

private:
    FakeNotifications& service_;
    std::shared_ptr<RemoteNotifications::OnToken> onToken_;
};

class FakeExtensionContext final : public NativeExtensions::Context {
public:
    FakeExtensionContext(FakeExtensions& extensions, QString id)
        : extensions_(extensions), id_(std::move(id)) {}

    QVariant call(const QString& function, const QStringList& arguments) override {
        const QString written = (QStringList{function} + arguments).join(' ');
        // Noted before the refusal, so a failing call still shows up in the record.
        extensions_.calls[id_].append(written);
        refuseIf(extensions_.failingCalls.contains(written));
        // A call without a prepared answer returns an invalid QVariant.
        return extensions_.answers[written];
    }

private:
    FakeExtensions& extensions_;
    QString id_;
};

} // namespace

std::unique_ptr<ShareService::Session> FakeShare::setUp(std::function<void()> onClosed) {
    // Each set-up replaces the callback, so close() reports to the latest one.
    close = std::move(onClosed);
    return std::make_unique<FakeShareSession>(*this);
}

std::unique_ptr<RemoteNotifications::Notifier> FakeNotifications::prepare(OnToken onToken) {
    return std::make_unique<FakeNotifier>(*this, std::move(onToken));
}

void FakeNotifications::sendToken(const QString& token) const {
    // Nothing happens before the first subscription or once the notifier is gone.
    if (const auto onToken = listener.lock()) {
        (*onToken)(token);
    }
}

void FakeAnalytics::initialise(const QString& configPath) {
    // A missing configuration file fails like the flag does, and a failed start is not counted.
    refuseIf(fails || !QFileInfo::exists(configPath));
    ++initialisations;
}

void FakeAnalytics::record(const QString& event, const Parameters& parameters) {
    refuseIf(fails);
    events.append(event);
    // Only the parameters of the last event are kept, while the event names pile up.
    lastParameters = parameters;
}

std::unique_ptr<NativeExtensions::Context> FakeExtensions::open(const QString& extensionId,
                                                                std::function<void()> onStatus) {
    if (missing) {
        return nullptr;
    }
    // Kept by extension id, so opening the same extension again replaces its callback.
    sendStatus[extensionId] = std::move(onStatus);
    return std::make_unique<FakeExtensionContext>(*this, extensionId);
}

} // namespace tobuna::test
