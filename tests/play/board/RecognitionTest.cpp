/*
 * Tests how names and the secret are read from a grid of letters. A sketch becomes a LetterGrid, a
 * list of words becomes a stage and its WordRules, and told turns the Recognition into one line to
 * compare. That line keeps the order in which the names were found, so it also shows which
 * scanning order won.
 */
#include "play/board/Recognition.h"

namespace tobuna::test {
namespace {

/// "いぬ./..." has rows parted by slashes, a dot for an empty cell and # for a blank block.
LetterGrid sketchedGrid(QString sketch) {
    const QStringList rows =
        sketch.replace('.', LetterGrid::EMPTY).replace('#', LetterGrid::BLANK).split('/');
    // The first row sets the width, so no other row may be shorter.
    LetterGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int number = 0; number < grid.cellCount(); ++number) {
        const PositionIndex cell = grid.cellAt(number);
        grid.set(cell, rows[cell.y][cell.x]);
    }
    return grid;
}

StageItemData stageOfWords(const QString& names, const QString& secret = {}) {
    const QStringList list = names.split(' ');
    // The rows follow the stage file: a header, which is left empty here, the secret, the number
    // of names, then one name to a row.
    TextRows rows{{}, {secret}, {QString::number(list.size())}};
    for (const QString& name : list) {
        rows.push_back({name});
    }
    return StageItemData(rows);
}

/// Each word with its first and last cell, as in "いぬ 00-10".
QString told(const Recognition& read) {
    const auto tell = [](const WordRun& run) {
        // Column before row, one digit each, so 21-22 runs down from (2, 1) to (2, 2).
        return run.word +
               QString::asprintf(" %d%d-%d%d", run.first.x, run.first.y, run.last().x, run.last().y);
    };
    QStringList parts;
    std::ranges::transform(read.names, std::back_inserter(parts), tell);
    if (read.secret) {
        parts << "secret " + tell(*read.secret);
    }
    if (read.allMarked) {
        parts << "all";
    }
    return parts.join(", ");
}

// The order that reads the most names wins. In いぬこ/か.. a scan from the top left spends い and ぬ on
// いぬ and finds one name; from the top right ぬこ comes first and leaves い for いか, which makes two.
// "all" means that no lettered block is left over, not that each name was read: いぬ is missing
// there.
TEST(Recognition, MarksTheNamesOfTheWinningOrder) {
    const struct {
        const char *why, *names, *grid, *read;
    } cases[] = {
        {"never backward or upward", "いぬ ねこ", "ぬいこ/..ね/...", ""},
        {"never round an edge or over a gap", "いぬ ねこ", "..い/ぬ../ね#こ", ""},
        {"blanks do not hold up a clear", "いぬ ねこ", "いぬ#/#.ね/..こ", "いぬ 00-10, ねこ 21-22, all"},
        {"a tie goes to the earlier order", "いぬ ぬこ", "いぬこ/.../...", "いぬ 00-10"},
        {"top right reads more", "いぬ ぬこ いか", "いぬこ/か../...", "ぬこ 10-20, いか 00-01, all"},
        {"bottom left reads more", "くじら らま くま", "くま./じ../らま.", "らま 02-12, くま 00-10"},
        {"rightward before downward", "いぬ いか", "いぬ./か../...", "いぬ 00-10"},
        {"lengths in file order", "うさぎ うし", "うし./さ../ぎ..", "うさぎ 00-02"},
        {"lengths in file order", "うし うさぎ", "うし./さ../ぎ..", "うし 00-10"},
    };
    for (const auto& c : cases) {
        const StageItemData stage = stageOfWords(c.names);
        EXPECT_EQ(told(recognise(sketchedGrid(c.grid), WordRules::of(stage))), c.read) << c.why;
    }
}

TEST(Recognition, TheSecretStopsTheCheckUntilItIsFound) {
    const StageItemData stage = stageOfWords("うさぎ かめ", "うめ");
    WordRules rules = WordRules::of(stage);
    // うさぎ reads down the first column as well, but a secret not yet found is reported alone.
    EXPECT_EQ(told(recognise(sketchedGrid("うめ./さ../ぎ.か"), rules)), "secret うめ 00-10");

    // The first order claims the め for かめ; only a scan from the bottom meets the secret.
    const LetterGrid solved = sketchedGrid(".か./うめ./さ../ぎ..");
    EXPECT_EQ(told(recognise(solved, rules)), "secret うめ 01-11");
    // Once the secret counts as found, its う and め are free for the names again.
    rules.secCompFlg = true;
    EXPECT_EQ(told(recognise(solved, rules)), "かめ 10-11, うさぎ 01-03, all");
}

// The third argument is the cell of the block in motion. With い at (0, 0) sliding, いぬ is lost and
// ねこ remains; with こ at (1, 1) it is the other way round.
TEST(Recognition, NoWordUsesTheSlidingBlock) {
    const StageItemData stage = stageOfWords("いぬ ねこ");
    const LetterGrid grid = sketchedGrid("いぬ./ねこ./...");
    EXPECT_EQ(told(recognise(grid, WordRules::of(stage), PositionIndex{0, 0})), "ねこ 01-11");
    EXPECT_EQ(told(recognise(grid, WordRules::of(stage), PositionIndex{1, 1})), "いぬ 00-10");
}

TEST(Recognition, ErasingYieldsOnlyTheFirstNameOfTheWinningOrder) {
    const StageItemData stage = stageOfWords("いぬ ぬこ いか");
    WordRules rules = WordRules::of(stage);
    rules.catchMode = CatchMode::CATCH_ERASE_FIRST;
    // The same grid gives ぬこ, いか and "all" in the usual mode. Here the order is still chosen by
    // its two names, but one is handed over and the grid does not count as all marked.
    EXPECT_EQ(told(recognise(sketchedGrid("いぬこ/か../..."), rules)), "ぬこ 10-20");
}

} // namespace
} // namespace tobuna::test
