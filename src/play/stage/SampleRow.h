#pragma once

#include "play/Sample.h"

namespace tobuna {

/// The stage's animals above the board. Each is a silhouette over blank cells until its name reads.
class SampleRow {
public:
    /// Lays the samples out in the field, in the order of the names.
    SampleRow(MovieClip& sampleField, const QStringList& names);

    /// Shows the name's picture and letters; does nothing for a word that is not in the row.
    void mark(const QString& name);
    void clearMarks();

    /// Shows every name's letters, and no clearMarks() hides them again.
    void keepLettersShown();

    /// From left to right.
    std::vector<LetterPlate*> plates() const;

private:
    std::vector<std::shared_ptr<Sample>> sampleMCs_;
    bool nameShowFlg_ = false;
};

} // namespace tobuna
