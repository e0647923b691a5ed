/*
 * Composes pictures by stacking bitmaps in a temporary Sprite and taking a snapshot of it.
 */
#include "play/board/Strip.h"

#include "data_type/WordTable.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace tobuna {

PicturePtr stripPicture(Library& library, const QString& word, StringDir dir) {
    const QString suffix = dir == StringDir::STRING_DIR_RIGHT ? "_H" : "_V";
    const PicturePtr art = library.findPicture(WordTable::stemOf(word) + suffix);
    if (!art) {
        return nullptr;
    }
    const auto strip = std::make_shared<Sprite>();
    strip->emplaceChild<Bitmap>(laidAlong(library.picture(QString("PazzleBase%1").arg(word.size())), dir));
    // Added after the base, so the drawing lies on top of it.
    strip->emplaceChild<Bitmap>(art);
    return strip->snapshot({{}, art->size()}, Qt::transparent);
}

PicturePtr laidAlong(const PicturePtr& rightward, StringDir dir) {
    if (!rightward || dir == StringDir::STRING_DIR_RIGHT) {
        return rightward;
    }
    constexpr double QUARTER_TURN = 90;
    const auto holder = std::make_shared<Sprite>();
    const auto turned = holder->emplaceChild<Bitmap>(rightward);
    turned->rotation = QUARTER_TURN;
    // The quarter turn swings the picture to the left of x = 0, so it is moved back by its height:
    // one of 300 by 100 then fills 100 by 300.
    turned->x = rightward->height();
    return holder->snapshot({{}, rightward->size().transposed()}, Qt::transparent);
}

} // namespace tobuna
