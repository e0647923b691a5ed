#pragma once

#include "platform/sdk/VideoAd.h"

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// The nend video network, of which the game uses rewarded videos only.
class NendSdk {
public:
    struct Reports {
        /// The video has played to its end.
        std::function<void()> completed;
        std::function<void()> closed;
    };

    virtual ~NendSdk() = default;

    /// A slot that is not loaded yet. Throws SdkError where the SDK does not work.
    virtual std::unique_ptr<VideoAd> createRewarded(const QString& spotId, const QString& apiKey,
                                                    Reports reports) = 0;
};

} // namespace tobuna
