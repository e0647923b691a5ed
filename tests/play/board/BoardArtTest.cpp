/*
 * Checks the pictures that blocks and strips are drawn with, against the real asset library after
 * the derived art has been added to it.
 */
#include "core/art/DerivedArt.h"
#include "core/art/LetterArt.h"
#include "data_type/WordTable.h"
#include "play/board/Cells.h"
#include "play/board/CharaBlock.h"
#include "play/board/Strip.h"
#include "support/Printers.h"

namespace tobuna {
namespace {

struct BoardArt : testing::Test {
    // The library is a member and so is already loaded when this body runs.
    BoardArt() { addDerivedArt(library); }

    Library library{TOBUNA_DATA_DIR "/assets"};
};

TEST_F(BoardArt, EveryWordHasItsLettersAndTwoStripsThatCoverItsCells) {
    for (const auto& [word, stem] : WordTable::stems()) {
        SCOPED_TRACE(word.toStdString());
        // A strip is one block high and one block long per letter; the downward strip has the same
        // sides exchanged.
        const QSizeF rightward(BLOCK_SIZE * static_cast<double>(word.size()), BLOCK_SIZE);
        EXPECT_EQ(stripPicture(library, word, StringDir::STRING_DIR_RIGHT)->size(), rightward);
        EXPECT_EQ(stripPicture(library, word, StringDir::STRING_DIR_DOWN)->size(), rightward.transposed());
        for (const QChar letter : word) {
            EXPECT_TRUE(library.findPicture(letterSymbol(letter)));
        }
    }
}

TEST_F(BoardArt, ASmallLetterSharesItsLargeFormsPictureAndAnUnknownOneHasNone) {
    const auto block = std::make_shared<CharaBlock>(library);
    // Held across all the changes of letter, so setChar has to update this bitmap and not put
    // another in its place.
    const auto& shown = dynamic_cast<const Bitmap&>(*block->child("charaSymbol").children().at(0));
    block->setChar(u'ゃ');
    EXPECT_EQ(shown.picture, library.picture("PMoji_ya"));
    // Three quarters of the large size, set against the lower right: 25 + 75 = 100 on both axes.
    EXPECT_EQ(shown.bounds(), QRectF(25, 25, 75, 75));
    block->setChar(u'や');
    EXPECT_EQ(shown.picture, library.picture("PMoji_ya"));
    EXPECT_EQ(shown.bounds(), QRectF(0.5, -0.5, 100, 100));
    block->setChar(u'ぷ');
    EXPECT_FALSE(shown.picture);
    EXPECT_EQ(block->getChar(), u'ぷ');
}

} // namespace
} // namespace tobuna
