#pragma once

#include "platform/sdk/NativeExtensions.h"

namespace tobuna {

/// One of the app's own native extensions, as its binding uses it. Where the native half is missing the
/// extension is inert, and the app goes on without it.
class NativeExtension {
public:
    NativeExtension(NativeExtensions& extensions, const QString& extensionId,
                    std::function<void()> onStatus = {})
        : context_(extensions.open(extensionId, std::move(onStatus))) {}

    /// The function's value. When the call fails the value is null, which reads as false and as the empty
    /// text.
    QVariant call(const QString& function, const QStringList& arguments = {});

private:
    std::unique_ptr<NativeExtensions::Context> context_;
};

} // namespace tobuna
