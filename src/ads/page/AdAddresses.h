#pragma once

#include "ads/AdContext.h"

namespace tobuna {

/// Composes the addresses of the app server's ad pages, without the part that changes with every load.
class AdAddresses {
public:
    explicit AdAddresses(const AdContext& context);

    QString footer() const;
    QString rectangle(int width) const;
    QString fullScreen(QSize display) const;
    QString wall(QSize size) const;

    /// The whole number at the end of the descriptor's XML namespace, or 0 when there is none.
    static int runtimeVersion(const QString& appDescriptor);

private:
    QString unitPage(const QString& pageName, const QString& widthPart) const;
    QString page(const QString& path) const;
    QString versionPart() const;

    const AdContext& context_;
    int airVer_;
};

} // namespace tobuna
