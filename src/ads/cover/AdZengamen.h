#pragma once

#include "ads/cover/CoverPage.h"

namespace tobuna {

/// The page of the full-screen ad, whose web view lasts for one showing.
class AdZengamen final : public CoverPage {
public:
    using CoverPage::CoverPage;

    void _stop() { _deleteWebView(); }
};

} // namespace tobuna
