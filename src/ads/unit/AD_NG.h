#pragma once

#include "ads/AdContext.h"
#include "services/RetryingFetch.h"

#include <QSettings>
#include <QStringList>

namespace tobuna {

/// The not-a-click list: fragments of addresses to which an ad's page may go without that counting as a tap
/// on the ad. It is fetched once a run and kept apart from the saved game, so that a run which never reaches
/// the server has the list of an earlier one.
class AD_NG {
public:
    /// Makes the first attempt at once.
    explicit AD_NG(const AdContext& context);

    QStringList get_ng_list() const;

    /// True for a listed address, and for every address while the list is empty.
    bool staysInView(const QString& target) const;

    void _fukki() { fetch_._fukki(); }

private:
    QSettings store_;
    RetryingFetch fetch_;
};

} // namespace tobuna
