/*
 * Builds the sample of an animal, its picture above a plate with the letters of its name, outside
 * of any stage. The first test takes every word of the table through silhouette, picture, shown
 * and hidden letters; the second gives words that the table lacks.
 */
#include "play/Sample.h"

#include "harness/Harness.h"
#include "runtime/display/TextField.h"

namespace tobuna::test {
namespace {

// Returns one character per cell, with "_" for a hidden letter, so a plate can be compared with
// its word.
QString lettersOn(const LetterPlate& plate) {
    QString letters;
    for (const MovieClip* cell : plate.cells()) {
        const auto& field = cell->child<TextField>("charText");
        letters += field.visible ? field.text() : "_";
    }
    return letters;
}

TEST(Sample, EveryAnimalFitsItsPlaceAndItsNameCanBeShownAndHidden) {
    Harness game;
    game.start();
    for (const QString& word : WordTable::names()) {
        const auto sample =
            std::make_shared<Sample>(game.stage().library(), word, WordTable::sampleScale(word));
        // Kept in a variable because showPicture() replaces the picture, and the check needs both
        // to see that they differ.
        const PicturePtr silhouette = sample->bitmap().picture;
        sample->showPicture();
        EXPECT_TRUE(silhouette && sample->bitmap().picture && sample->bitmap().picture != silhouette);
        EXPECT_LT(sample->width(), Sample::SPACING);
        EXPECT_NEAR(sample->plate().bounds().center().x(), 0, 0.01);
        sample->plate().showLetters();
        EXPECT_EQ(lettersOn(sample->plate()), word);
        sample->plate().hideLetters();
        EXPECT_EQ(lettersOn(sample->plate()), QString(word.size(), '_'));
    }
}

TEST(Sample, AnUnknownWordOfAnOddLengthShowsNothing) {
    Harness game;
    game.start();
    // Names of no letter, one letter and six letters. They get a scale of 1 by hand, and even
    // after everything is switched on the sample must take up no space.
    for (const char* word : {"", "か", "ちんぱんじー"}) {
        const auto sample = std::make_shared<Sample>(game.stage().library(), word, 1);
        sample->showPicture();
        sample->plate().showLetters();
        EXPECT_TRUE(sample->bounds().isEmpty());
    }
}

} // namespace
} // namespace tobuna::test
