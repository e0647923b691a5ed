#include "desktop/net/QtHttp.h"

#include "desktop/net/WebAddress.h"

#include <QNetworkReply>
#include <QTimer>

namespace tobuna {

namespace {

constexpr int FIRST_SUCCESS_STATUS = 200;
constexpr int LAST_SUCCESS_STATUS = 299;

class QtHttpRequest final : public HttpRequest {
public:
    /// Without a reply the request fails.
    QtHttpRequest(QNetworkReply* reply, Http::Completion onDone) : reply_(reply), onDone_(std::move(onDone)) {
        // The outcome goes through a timer, so that its receiver may destroy the reply.
        delivery_.setSingleShot(true);
        delivery_.callOnTimeout([this] { std::exchange(onDone_, nullptr)(outcome()); });
        if (!reply_) {
            delivery_.start();
            return;
        }
        // Without a bound, Qt goes on buffering a fast endless reply and never says that it can be read.
        reply_->setReadBufferSize(Http::MAX_REPLY_BYTES + 1);
        QObject::connect(reply, &QNetworkReply::finished, &delivery_, qOverload<>(&QTimer::start));
        QObject::connect(reply, &QNetworkReply::readyRead, &delivery_, [this] {
            body_ += reply_->read(Http::MAX_REPLY_BYTES + 1);
            if (isTooLong()) {
                reply_->abort();
            }
        });
    }

private:
    bool isTooLong() const { return body_.size() > Http::MAX_REPLY_BYTES; }

    Http::Reply outcome() const {
        if (!reply_ || reply_->error() != QNetworkReply::NoError || isTooLong()) {
            return std::nullopt;
        }
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < FIRST_SUCCESS_STATUS || status > LAST_SUCCESS_STATUS) {
            return std::nullopt;
        }
        return QString::fromUtf8(body_);
    }

    std::unique_ptr<QNetworkReply> reply_;
    Http::Completion onDone_;
    QByteArray body_;
    // Last, so that its connections are gone before the reply's end can signal anything.
    QTimer delivery_;
};

} // namespace

std::unique_ptr<HttpRequest> QtHttp::get(const QString& url, Completion onDone) {
    const QUrl address(url);
    if (!isWebAddress(address)) {
        return std::make_unique<QtHttpRequest>(nullptr, std::move(onDone));
    }
    if (!network_) {
        network_.emplace();
    }
    return std::make_unique<QtHttpRequest>(network_->get(QNetworkRequest(address)), std::move(onDone));
}

} // namespace tobuna
