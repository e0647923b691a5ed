#pragma once

#include "ads/cover/CoverPage.h"

namespace tobuna {

/// The page of the wall, which is kept from one opening to the next.
class AdAppJisha final : public CoverPage {
public:
    using CoverPage::CoverPage;

    void _stop() { park(); }
};

} // namespace tobuna
