#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/picture/TextStyle.h"

namespace tobuna {

/// A bitmap whose picture is a text that the game can change.
class TextField final : public Bitmap {
public:
    /// `typeset` is the text's picture where the caller has one to share.
    TextField(QString text, const TextStyle& style, PicturePtr typeset = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void setLetterSpacing(double spacing);
    void setColor(const QColor& color);

    const TextStyle& style() const { return style_; }

private:
    void layOut();

    QString text_;
    TextStyle style_;
};

} // namespace tobuna
