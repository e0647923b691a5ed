#pragma once

#include "runtime/picture/Picture.h"

namespace tobuna {

/// A drawing from an SVG file, as large as its view box. The drawing itself is parsed only when painted.
class SvgPicture final : public Picture {
public:
    /// Throws AssetError when the file cannot be read or has no view box.
    explicit SvgPicture(const QString& path);

    /// Throws AssetError when the drawing is malformed.
    void paint(QPainter& painter) const override;

private:
    QString path_;
};

} // namespace tobuna
