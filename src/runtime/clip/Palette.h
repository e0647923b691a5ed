#pragma once

#include "runtime/clip/JsonNode.h"

#include <QColor>
#include <QHash>

namespace tobuna {

/// The game's colours by name, so that each is written in one place.
class Palette {
public:
    explicit Palette(const JsonNode& file);

    /// The colour that a text names or spells as "#rrggbb"; `fallback` is taken for a text that is absent.
    QColor color(const JsonNode& node, const QString& fallback = {}) const;

private:
    QHash<QString, QColor> colors_;
};

} // namespace tobuna
