#pragma once

#include "ads/page/AdPage.h"

#include <optional>

namespace tobuna {

/// What the pages of the full-screen ad and of the wall have in common. Unlike a banner's, such a page is
/// judged afresh at every report, knows no not-a-click list and does not open the review gate.
class CoverPage {
public:
    /// What the page tells the clip around it.
    struct Reports {
        /// A good page is on the screen.
        std::function<void()> _complete;
        std::function<void()> _error;
    };

    /// `rect` is where the page shows, in stage units.
    CoverPage(const AdContext& context, QString adUrl, const QRect& rect, Reports reports);
    CoverPage(const CoverPage&) = delete;
    CoverPage& operator=(const CoverPage&) = delete;

    bool isStarted() const { return StartFlg_; }
    bool hasGoodPage() const { return compFlg_; }

    /// Shows the good page that it has kept, or loads one. Either report may come inside this call.
    void _start();

protected:
    ~CoverPage() = default;

    /// Takes the page off the screen; a load in flight goes on.
    void park();
    void _deleteWebView();

private:
    void _createWebView();
    void show();
    void onComplete();
    void onError();
    bool mayClickOut(const QString& target) const;

    const AdContext& context_;
    QString adUrl_;
    QRect rect_;
    Reports reports_;
    bool StartFlg_ = false;
    bool compFlg_ = false;
    std::optional<AdPage> page_;
};

} // namespace tobuna
