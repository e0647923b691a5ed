/*
 * Replaces the whole picture whenever text or style is set, because pictures never change; one
 * shared at construction stays intact for its other holders.
 */
#include "runtime/display/TextField.h"

#include "runtime/picture/TextPicture.h"

namespace tobuna {

TextField::TextField(QString text, const TextStyle& style, PicturePtr typeset)
    : Bitmap(std::move(typeset)), text_(std::move(text)), style_(style) {
    // A given picture is used as it stands, without comparison to the text.
    if (!picture) {
        layOut();
    }
}

void TextField::setText(const QString& text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void TextField::setLetterSpacing(double spacing) {
    style_.letterSpacing = spacing;
    layOut();
}

void TextField::setColor(const QColor& color) {
    style_.color = color;
    layOut();
}

void TextField::layOut() {
    picture = std::make_shared<TextPicture>(text_, style_);
}

} // namespace tobuna
