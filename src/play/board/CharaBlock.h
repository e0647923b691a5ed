#pragma once

#include "runtime/clip/MovieClip.h"
#include "runtime/display/Bitmap.h"

namespace tobuna {

/// One block of a board, a cell large and centred on its origin: it shows a hiragana letter, or the face of
/// the blank block.
class CharaBlock final : public MovieClip {
public:
    explicit CharaBlock(Library& library);

    /// The block is in a name that the last check read. Only the board writes it.
    bool isCompleteName = false;

    /// Shows this letter in place of the last. A letter without a picture leaves the block bare.
    void setChar(QChar letter);
    /// A null character before the first setChar().
    QChar getChar() const { return curChar_; }

private:
    std::shared_ptr<Bitmap> charBmp_;
    QChar curChar_;
};

} // namespace tobuna
