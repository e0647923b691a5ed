/*
 * Forwards a call to the opened context; without a context, or when the call fails, the value
 * stays null.
 */
#include "services/NativeExtension.h"

#include "platform/sdk/SdkError.h"

namespace tobuna {

QVariant NativeExtension::call(const QString& function, const QStringList& arguments) {
    QVariant value;
    if (context_) {
        trySdk([&] { value = context_->call(function, arguments); });
    }
    return value;
}

} // namespace tobuna
