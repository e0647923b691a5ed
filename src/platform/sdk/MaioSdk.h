#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// The maio video network. It keeps its own stock of videos for each zone; the empty zone is its default one.
class MaioSdk {
public:
    /// They come between frames; `closed` is the last of a video.
    struct Reports {
        std::function<void(bool skipped)> finished;
        std::function<void()> clicked;
        std::function<void()> closed;
    };

    /// The started SDK. No report comes after it has been destroyed.
    class Session {
    public:
        virtual ~Session() = default;

        virtual bool canShow(const QString& zone) const = 0;

        /// Covers the app with a video; `reports` replace those of any earlier one. Throws SdkError when it
        /// cannot.
        virtual void show(const QString& zone, Reports reports) = 0;
    };

    virtual ~MaioSdk() = default;

    /// Throws SdkError where the SDK does not work.
    virtual std::unique_ptr<Session> start(const QString& mediaKey) = 0;
};

} // namespace tobuna
