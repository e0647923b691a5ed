#pragma once

#include "core/MyUtil.h"

namespace tobuna::Utility {

/// The start of every share text: the app's name and its link. The caller's message follows on its own line.
inline QString getShareText(const Settings& settings) {
    return settings.appName + "\rアプリ→" + MyUtil::address(settings.domain, '/' + settings.push_app_id) +
           '\n';
}

} // namespace tobuna::Utility
