/*
 * Picks a clip by word length, collects its cells once, and switches them together between a
 * lettered and a hidden frame.
 */
#include "play/LetterPlate.h"

#include "runtime/Library.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

QString plateSymbolOf(const Library& library, const QString& word) {
    const QString symbol = "NameCharaSet" + QString::number(word.size());
    return library.hasClip(symbol) ? symbol : "LetterPlate";
}

} // namespace

LetterPlate::LetterPlate(Library& library, const QString& word)
    : MovieClip(library, plateSymbolOf(library, word)), word_(word) {
    name = "nameCharaSet";
    // The child count sets how many names are looked up, so a plate with three children must hold
    // chara1 to chara3.
    for (std::size_t number = 1; number <= children().size(); ++number) {
        cells_.push_back(&clip("chara" + QString::number(number)));
    }
}

void LetterPlate::showLetters() {
    qsizetype index = 0;
    for (MovieClip* cell : cells_) {
        cell->gotoAndStop("文字");
        // at() needs a valid index, so a plate may not have more cells than its word has letters.
        cell->child<TextField>("charText").setText(word_.at(index++));
    }
}

void LetterPlate::hideLetters() {
    for (MovieClip* cell : cells_) {
        cell->gotoAndStop("非表示");
    }
}

} // namespace tobuna
