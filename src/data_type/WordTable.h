#pragma once

#include <QStringList>

#include <map>

namespace tobuna {

/// Every word of the game, in hiragana, with the stem from which the names of its pictures and clips are
/// formed: いぬ has the stem "Inu", and so the picture "Inu_s". The table is fixed, so art code and tools
/// read it without a running game.
class WordTable {
public:
    /// The 112 animals, in the order of their character codes.
    static const QStringList& names();
    /// The 49 secret words.
    static const QStringList& secrets();
    /// From every name and secret word to its stem.
    static const std::map<QString, QString>& stems();

    /// Empty for a word that is not in the table.
    static QString stemOf(const QString& word);
    /// Empty for a stem that is not in the table.
    static QString wordOf(const QString& stem);

    /// The scale at which an animal's picture is shown as a sample.
    static double sampleScale(const QString& name);
    /// The scale at which a secret's picture is shown in the secret window.
    static double secSampleScale(const QString& secret);
};

} // namespace tobuna
