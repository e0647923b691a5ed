/*
 * Opens the extension in init(), on phones alone; elsewhere the optional stays empty and
 * onActivate() does nothing.
 */
#include "services/TenjinANE.h"

namespace tobuna {

void TenjinANE::init(const QString& token) {
    if (isSupported()) {
        extension_.emplace(extensions_, "ane.tessaly.tenjin").call("tenjin_init", {token});
    }
}

void TenjinANE::onActivate() {
    if (extension_) {
        extension_->call("tenjin_appActivated");
    }
}

} // namespace tobuna
