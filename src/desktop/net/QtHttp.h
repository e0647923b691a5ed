#pragma once

#include "platform/Http.h"

#include <QNetworkAccessManager>

namespace tobuna {

/// HTTP through Qt Network, which is not touched until a request names a host. It must outlive its requests.
class QtHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> get(const QString& url, Completion onDone) override;

private:
    std::optional<QNetworkAccessManager> network_;
};

} // namespace tobuna
