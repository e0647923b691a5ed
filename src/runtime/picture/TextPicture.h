#pragma once

#include "runtime/picture/Picture.h"
#include "runtime/picture/TextStyle.h"

#include <QPainterPath>

namespace tobuna {

/// A text set in outlines, so that it has the same shape at every scale. CR and LF both end a line.
class TextPicture final : public Picture {
public:
    TextPicture(const QString& text, const TextStyle& style);

    /// Throws AssetError when one of the game's typefaces is not installed.
    static void requireTypefaces();

    QRectF paintBounds() const override;
    void paint(QPainter& painter) const override;

private:
    struct Layout {
        QPainterPath letters;
        QSizeF size;
    };

    TextPicture(const Layout& layout, const TextStyle& style);
    static Layout layOut(QString text, const TextStyle& style);

    QPainterPath letters_;
    TextStyle style_;
};

} // namespace tobuna
