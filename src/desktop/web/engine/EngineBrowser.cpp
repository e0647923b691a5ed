#include "desktop/web/engine/EnginePage.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace tobuna {

namespace {

/// Qt WebEngine with a profile that keeps nothing on disk, accepts no download and lets no page reach local
/// files, other programs or windows of its own.
class EngineBrowser final : public Browser {
public:
    EngineBrowser() {
        QWebEngineSettings& settings = *profile_.settings();
        for (const auto attribute :
             {QWebEngineSettings::LocalContentCanAccessFileUrls, QWebEngineSettings::JavascriptCanOpenWindows,
              QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::PdfViewerEnabled,
              QWebEngineSettings::ErrorPageEnabled, QWebEngineSettings::AutoLoadIconsForPage,
              QWebEngineSettings::ShowScrollBars}) {
            settings.setAttribute(attribute, false);
        }
        settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

    std::unique_ptr<BrowserPage> createPage(QWidget& parent, WebView::Handlers handlers) override {
        return std::make_unique<EnginePage>(profile_, parent, std::move(handlers));
    }

private:
    QWebEngineProfile profile_;
};

} // namespace

extern "C" Q_DECL_EXPORT Browser::Entry tobuna_start_browser;

void tobuna_start_browser(std::unique_ptr<Browser>& browser) {
    browser = std::make_unique<EngineBrowser>();
}

} // namespace tobuna
