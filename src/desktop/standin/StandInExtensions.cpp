/*
 * Answers calls to native extensions from fixed tables. Opening an extension picks a table by its
 * id and the kind of device, and the context then looks up each function by name, ignoring the
 * arguments. The status callback is dropped, so no status is ever reported.
 */
#include "desktop/standin/StandInExtensions.h"

#include "platform/sdk/SdkError.h"

#include <QVariantMap>

namespace tobuna {

namespace {

constexpr auto ZERO_AD_ID = "00000000-0000-0000-0000-000000000000";

/// An extension each of whose functions always gives the same answer.
class FixedAnswers final : public NativeExtensions::Context {
public:
    explicit FixedAnswers(QVariantMap answers) : answers_(std::move(answers)) {}

    QVariant call(const QString& function, const QStringList&) override {
        // The check tells an unknown function from one whose answer is an empty value, as that of
        // tenjin_init is; value() alone would return the same for both.
        if (!answers_.contains(function)) {
            throw SdkError("no native function " + function.toStdString());
        }
        return answers_.value(function);
    }

private:
    QVariantMap answers_;
};

} // namespace

std::unique_ptr<NativeExtensions::Context> StandInExtensions::open(const QString& extensionId,
                                                                   std::function<void()>) {
    if (extensionId == "ane.tessaly.tenjin" && !device_.isDesktop()) {
        return std::make_unique<FixedAnswers>(QVariantMap{{"tenjin_init", {}}, {"tenjin_appActivated", {}}});
    }
    if (extensionId == "ane.tessaly.tweet.TweetANE" && device_.isAndroid()) {
        return std::make_unique<FixedAnswers>(QVariantMap{{"adid_func", ZERO_AD_ID}});
    }
    if (extensionId == "ane.tessaly.tweetiOS.TweetiOSANE" && device_.isIOS()) {
        return std::make_unique<FixedAnswers>(
            QVariantMap{{"isSupportedIDFA", true}, {"getUUID", ZERO_AD_ID}});
    }
    // An unknown id, or a known one on the wrong kind of device, gives no context.
    return nullptr;
}

} // namespace tobuna
