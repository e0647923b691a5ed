#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// The system's share sheet, and the hand-over of a file to another app. Any call may throw SdkError.
class ShareService {
public:
    /// The service once it is set up. No report comes after it has been destroyed.
    class Session {
    public:
        virtual ~Session() = default;

        /// Opens the share sheet over the app. One closed report follows, whatever the outcome.
        virtual void openSheet(const QString& text, const QImage& picture) = 0;

        /// Offers a file to one app. A closed report may or may not follow.
        virtual void offerFile(const QString& nativePath, const QString& package,
                               const QString& uniformType) = 0;

        virtual bool isAppInstalled(const QString& androidPackage, const QString& iosScheme) const = 0;
    };

    virtual ~ShareService() = default;

    virtual bool isSupported() const = 0;

    /// `onClosed` comes between frames.
    virtual std::unique_ptr<Session> setUp(std::function<void()> onClosed) = 0;
};

} // namespace tobuna
