#pragma once

#include "core/MyUtil.h"

namespace tobuna::Utility {

/// The start of every share text: the app's name and, if there is an app server, its link. The caller's
/// message follows on its own line.
inline QString getShareText(const Settings& settings) {
    if (settings.domain.isEmpty()) {
        return settings.appName + '\n';
    }
    return settings.appName + "\rアプリ→" + MyUtil::address(settings.domain, '/' + settings.push_app_id) +
           '\n';
}

} // namespace tobuna::Utility
