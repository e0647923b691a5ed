#pragma once

#include "data_type/WordTable.h"

#include <optional>

namespace tobuna {

/// The word that a symbol's name is formed on.
struct SymbolWord {
    QString word;
    QString stem;

    /// The word of a symbol named prefix + stem + suffix, or nothing for any other symbol.
    static std::optional<SymbolWord> of(const QString& symbol, QStringView prefix, QStringView suffix) {
        if (!symbol.startsWith(prefix) || !symbol.endsWith(suffix)) {
            return std::nullopt;
        }
        const QString stem = symbol.chopped(suffix.size()).mid(prefix.size());
        const QString word = WordTable::wordOf(stem);
        return word.isEmpty() ? std::nullopt : std::optional(SymbolWord{word, stem});
    }

    bool isSecret() const { return WordTable::secrets().contains(word); }
};

} // namespace tobuna
