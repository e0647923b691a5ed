/*
 * Draws a letter on the block clip through one bitmap, which setChar() refits on each call.
 */
#include "play/board/CharaBlock.h"

#include "core/art/LetterArt.h"
#include "play/board/LetterGrid.h"

namespace tobuna {
namespace {

constexpr QPointF LETTER_PLACE(0.5, -0.5);
constexpr QPointF BLANK_FACE_PLACE(-22.45, -22.35);
constexpr QPointF SMALL_LETTER_PLACE(25, 25);
constexpr double SMALL_LETTER_SCALE = 0.75;

} // namespace

CharaBlock::CharaBlock(Library& library)
    : MovieClip(library, "CharaBlock"), charBmp_(child("charaSymbol").emplaceChild<Bitmap>()) {}

void CharaBlock::setChar(QChar letter) {
    const bool small = isSmallLetter(letter);
    const QPointF fullSizePlace = letter == LetterGrid::BLANK ? BLANK_FACE_PLACE : LETTER_PLACE;
    charBmp_->picture = library().findPicture(letterSymbol(letter));
    // Place and scale are set for every letter, because a block that showed a small one, at 0.75,
    // may get a full-size one when two blocks exchange letters.
    charBmp_->setPosition(small ? SMALL_LETTER_PLACE : fullSizePlace);
    charBmp_->setScale(small ? SMALL_LETTER_SCALE : 1);
    curChar_ = letter;
}

} // namespace tobuna
