#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace tobuna {

/// The way to the native halves of the app's own extensions.
class NativeExtensions {
public:
    /// One open extension. No status event comes after it has been destroyed.
    class Context {
    public:
        virtual ~Context() = default;

        /// Runs a native function and gives its value. Throws SdkError when it fails or does not exist.
        virtual QVariant call(const QString& function, const QStringList& arguments) = 0;
    };

    virtual ~NativeExtensions() = default;

    /// Null when this device has no native half for the id. `onStatus`, which may be empty, comes between
    /// frames for each status event that the native half sends.
    virtual std::unique_ptr<Context> open(const QString& extensionId, std::function<void()> onStatus) = 0;
};

} // namespace tobuna
