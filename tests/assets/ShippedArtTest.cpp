/*
 * Checks the art that ships with the game by drawing it. Most tests reduce a picture to an
 * outline, one bit for each covered pixel of a small box, and then ask whether it is empty,
 * reaches the bottom or resembles another. The word tables supply the symbols, so a new word is
 * tested without a change here.
 */
#include "core/art/DerivedArt.h"
#include "core/sound/SoundTable.h"
#include "data_type/WordTable.h"
#include "runtime/clip/MovieClip.h"
#include "support/VirtualStage.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <bitset>

namespace tobuna::test {
namespace {

constexpr QSize DRAWING_BOX(240, 200);
constexpr QSize OUTLINE_BOX(120, 100);

using Outline = std::bitset<std::size_t{OUTLINE_BOX.width()} * OUTLINE_BOX.height()>;

// The scale comes from the width alone. Rows from 100 on are left out, and rows that a low picture
// lacks stay clear.
Outline outlineOf(const Picture& picture) {
    const QImage image = picture.toImage(OUTLINE_BOX.width() / picture.width());
    Outline covered;
    for (int y = 0; y < std::min(image.height(), OUTLINE_BOX.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Rows follow one another, so the pixel at x 5, y 2 is bit 245. A pixel counts once it
            // is at least half opaque.
            covered[y * OUTLINE_BOX.width() + x] = qAlpha(image.pixel(x, y)) > 127;
        }
    }
    return covered;
}

class ShippedArt : public testing::Test {
protected:
    ShippedArt() { addDerivedArt(library); }

    // Must stay above `library`, which is bound to a part of it.
    VirtualStage time;
    Library& library = time.stage.library();
};

TEST_F(ShippedArt, EveryClipPlaysThroughAndCuesOnlyKnownSounds) {
    // Has to live until the clips have played, as the check runs inside the cue.
    const Subscription cues = library.onSoundCue.connect([](const QString& name) {
        EXPECT_THAT(CLIP_EFFECTS, testing::Contains(testing::Field(&SoundEntry::name, name)));
    });
    for (const QString& symbol : library.clipSymbols()) {
        const auto clip = library.clip(symbol);
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
        }
    }
    for (const QString& symbol : library.drawingSymbols()) {
        EXPECT_TRUE(outlineOf(*library.picture(symbol)).any()) << symbol;
    }
}

TEST_F(ShippedArt, EverySymbolOfEveryWordResolvesAndShowsSomething) {
    for (const auto& [word, stem] : WordTable::stems()) {
        QStringList pictures{stem + "_s", stem + "_s_u", stem + "_H", stem + "_V"};
        if (WordTable::secrets().contains(word)) {
            pictures << stem + "_s_H" << stem + "_s_V";
        } else {
            pictures << "ColAnime_" + stem + "_bg";
        }
        for (const QString& symbol : pictures) {
            EXPECT_TRUE(outlineOf(*library.picture(symbol)).any()) << symbol;
        }
        EXPECT_FALSE(library.clip("ColAnime_" + stem)->localBounds().isEmpty()) << stem;
    }
}

TEST_F(ShippedArt, DrawingsUseOnlyWhatQtDrawsAndStandInTheirBox) {
    // Only the start of a name is matched, so a longer one such as textPath is refused too.
    const QRegularExpression unsupported("<(clipPath|mask|filter|text|image|style)");
    // The shift by 12000 - 720 leaves bits 11280 to 11999 set, which are rows 94 to 99 of the
    // outline.
    const Outline lowestRows = ~Outline() << (Outline().size() - std::size_t{OUTLINE_BOX.width()} * 6);
    for (const auto& [word, stem] : WordTable::stems()) {
        QFile file(TOBUNA_DATA_DIR "/assets/words/" + stem + ".svg");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << stem;
        EXPECT_FALSE(QString(file.readAll()).contains(unsupported)) << stem;
        EXPECT_EQ(library.picture(stem)->size(), DRAWING_BOX) << stem;
        EXPECT_TRUE((outlineOf(*library.picture(stem)) & lowestRows).any()) << stem;
    }
}

TEST_F(ShippedArt, NoTwoAnimalsHaveMuchTheSameSilhouette) {
    std::map<QString, Outline> outlines;
    for (const QString& name : WordTable::names()) {
        const Outline outline = outlineOf(*library.picture(WordTable::stemOf(name) + "_s_u"));
        // Only earlier names are in the map, so each pair is compared once.
        for (const auto& [other, otherOutline] : outlines) {
            const auto shared = static_cast<double>((outline & otherOutline).count());
            // Shared pixels divided by the pixels that either covers: 900 of 1000 just passes, and
            // equal outlines give 1. Two empty outlines give no number, which fails.
            EXPECT_LE(shared / static_cast<double>((outline | otherOutline).count()), 0.9)
                << name << " and " << other;
        }
        outlines.emplace(name, outline);
    }
}

} // namespace
} // namespace tobuna::test
