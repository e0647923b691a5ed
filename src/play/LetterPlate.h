#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The row of cells under a sample, one for each letter of its word, named "nameCharaSet". It starts blank,
/// which tells the child how long the word is. A word of other than two to four letters has no cells.
class LetterPlate final : public MovieClip {
public:
    LetterPlate(Library& library, const QString& word);

    void showLetters();
    void hideLetters();

    /// In reading order. A cell's origin is its top-left corner.
    const std::vector<MovieClip*>& cells() const { return cells_; }

private:
    QString word_;
    std::vector<MovieClip*> cells_;
};

} // namespace tobuna
