#pragma once

#include <QUrl>

namespace tobuna {

/// True for an http or https address with a host: the only kind that the desktop fetches, shows or opens.
inline bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

} // namespace tobuna
