#pragma once

#include <QColor>

namespace tobuna {

enum class Typeface {
    Round, ///< Labels and messages.
    Hand,  ///< The letter forms taught at school, for blocks, plates and strips.
};

/// How a text is set. Lengths are stage units.
struct TextStyle {
    Typeface typeface = Typeface::Round;
    double size = 24;
    QColor color = Qt::black;
    /// How much every stroke of a letter is thickened.
    double bold = 0;
    QColor outlineColor;
    double outline = 0;
    double letterSpacing = 0;
    /// The height of a line as a multiple of the size.
    double lineHeight = 1.3;
    /// Lines wrap at this width; 0 makes the text as wide as its longest line.
    double width = 0;
    /// The share of a line's spare room that lies on its left: 0 sets it left, 0.5 centres it.
    double align = 0;
};

} // namespace tobuna
