/*
 * Fills a table of colours from a file and looks texts up in it.
 */
#include "runtime/clip/Palette.h"

namespace tobuna {

Palette::Palette(const JsonNode& file) {
    colors_.insert("none", Qt::transparent);
    for (const QString& name : file.keys()) {
        // An entry may name another only if that one is already in the table, as "none" is from
        // the start.
        colors_.insert(name, color(file[name]));
    }
}

QColor Palette::color(const JsonNode& node, const QString& fallback) const {
    const QString text = node.string(fallback);
    const QColor found = text.startsWith('#') ? QColor(text) : colors_.value(text);
    if (!found.isValid()) {
        node.fail("unknown colour \"" + text + '"');
    }
    return found;
}

} // namespace tobuna
