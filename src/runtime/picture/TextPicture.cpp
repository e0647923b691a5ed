/*
 * Turns a text into one path of glyph outlines, then strokes and fills that path. layOut() works
 * in units of the fixed layout size: style lengths are divided by the scale on the way in, and
 * path and size are multiplied by it on the way out. The finished path is kept, so painting needs
 * no fonts.
 */
#include "runtime/picture/TextPicture.h"

#include "runtime/AssetError.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tobuna {
namespace {

// Every text is laid out at this one size and then scaled, so each typeface is loaded once.
constexpr int LAYOUT_SIZE = 128;
constexpr double UNBOUNDED_LINE_WIDTH = 1e6;
// Japanese type sits in a square whose top is this far above the baseline.
constexpr double EM_ASCENT = 0.88;

QFont fontOf(Typeface typeface) {
    QFont font(typeface == Typeface::Hand ? "Klee One" : "MotoyaLMaru");
    font.setWeight(typeface == Typeface::Hand ? QFont::DemiBold : QFont::Normal);
    font.setPixelSize(LAYOUT_SIZE);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Breaks the text into lines and gives the width of the longest.
double breakLines(QTextLayout& layout, double wrapWidth) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    double longest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so it must come before measuring. Without
        // wrapping, the width is so large that in practice only line separators end a line.
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : UNBOUNDED_LINE_WIDTH);
        longest = std::max(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    return longest;
}

void addLetters(QPainterPath& path, const QTextLine& line, QPointF baselineStart) {
    if (line.textLength() == 0) {
        return;
    }
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Only the horizontal position is taken from the run; the caller's baseline sets the
            // height.
            const QPointF place = baselineStart + QPointF(positions[i].x(), 0);
            path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(place));
        }
    }
}

} // namespace

// The layout is made first because the base class needs its size.
TextPicture::TextPicture(const QString& text, const TextStyle& style)
    : TextPicture(layOut(text, style), style) {}

TextPicture::TextPicture(const Layout& layout, const TextStyle& style)
    : Picture(layout.size), letters_(layout.letters), style_(style) {}

void TextPicture::requireTypefaces() {
    for (const Typeface typeface : {Typeface::Round, Typeface::Hand}) {
        const QFont font = fontOf(typeface);
        // Qt silently substitutes a missing family; QFontInfo tells which one was really matched.
        if (QFontInfo(font).family() != font.family()) {
            throw AssetError("the font \"" + font.family() + "\" is not installed");
        }
    }
}

TextPicture::Layout TextPicture::layOut(QString text, const TextStyle& style) {
    // At size 24 the scale is 0.1875, so a letter spacing of 3 becomes 16 layout units.
    const double scale = style.size / LAYOUT_SIZE;
    const double spacing = style.letterSpacing / scale;
    const double lineHeight = style.lineHeight * LAYOUT_SIZE;
    QFont font = fontOf(style.typeface);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);

    // QTextLayout breaks at line separators, not at CR or LF. A CR LF pair becomes two, leaving an
    // empty line between.
    QTextLayout layout(text.replace('\r', QChar::LineSeparator).replace('\n', QChar::LineSeparator), font);
    // Spacing also follows a line's last letter, where it must not count.
    const double longest = std::max(0.0, breakLines(layout, style.width / scale) - spacing);
    const double width = style.width > 0 ? style.width / scale : longest;

    QPainterPath letters;
    // Overlapping strokes stay filled; the default odd-even rule would punch holes in them.
    letters.setFillRule(Qt::WindingFill);
    for (int row = 0; row < layout.lineCount(); ++row) {
        const QTextLine line = layout.lineAt(row);
        // The natural width includes the spacing after the last letter, so it is added back. In a
        // width of 400, a line of 116 with spacing 16 shows 100 and is centred at 150.
        const double left = (width - line.naturalTextWidth() + spacing) * style.align;
        // Centres the em square in the line's height. With lines of 166.4, the first baseline is
        // at 83.2 + 48.64 = 131.84, which leaves 19.2 above and below the square.
        addLetters(letters, line, {left, (row + 0.5) * lineHeight + (EM_ASCENT - 0.5) * LAYOUT_SIZE});
    }
    return {QTransform::fromScale(scale, scale).map(letters),
            QSizeF(width, layout.lineCount() * lineHeight) * scale};
}

QRectF TextPicture::paintBounds() const {
    // Matches the widest pen in paint(): outline 3 and bold 2 make a pen of 8, half of which, 4,
    // lies outside the letters.
    const double reach = style_.outline + style_.bold / 2;
    return letters_.controlPointRect().adjusted(-reach, -reach, reach, reach);
}

void TextPicture::paint(QPainter& painter) const {
    const auto stroke = [&](const QColor& color, double width) {
        painter.strokePath(letters_, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    // Drawn first, so that the fill covers its inner half.
    if (style_.outline > 0) {
        stroke(style_.outlineColor, 2 * style_.outline + style_.bold);
    }
    painter.fillPath(letters_, style_.color);
    if (style_.bold > 0) {
        stroke(style_.color, style_.bold);
    }
}

} // namespace tobuna
