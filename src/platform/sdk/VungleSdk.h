#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// The texts of the dialog that asks a viewer whether she really wants to stop a video early.
struct DialogText {
    QString titleText;
    QString bodyText;
    /// The button that stops the video.
    QString cancelText;
    /// The button that goes on with it.
    QString continueText;
};

/// The Vungle video network. It keeps its own stock of videos, which serves every kind of play.
class VungleSdk {
public:
    struct Options {
        bool autoRotates = false;
        DialogText stopDialog;
    };

    struct PlayOptions {
        bool incentivised = false;
        bool backButtonAtOnce = false;
    };

    /// They come between frames, in either order, and `viewed` may not come at all.
    struct Reports {
        std::function<void(double watched, double length)> viewed;
        std::function<void(bool callToActionClicked)> finished;
    };

    /// The started SDK. No report comes after it has been destroyed.
    class Session {
    public:
        virtual ~Session() = default;

        virtual bool hasAd() const = 0;

        /// Covers the app with a video. Throws SdkError when it cannot.
        virtual void play(PlayOptions options) = 0;
    };

    virtual ~VungleSdk() = default;

    /// Throws SdkError where the SDK does not work.
    virtual std::unique_ptr<Session> start(const QString& appKey, const Options& options,
                                           Reports reports) = 0;
};

} // namespace tobuna
