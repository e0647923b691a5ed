/*
 * Checks the stage data as loaded: sizes, levels, words, starting letters and figure positions.
 * The expected values are written out here by stage number, with 4 by 4 boards from stage 32 on
 * and secrets from stage 4 on, so a change to the shipped data has to be matched here. Tests about
 * single stages go by number, while those about words and bounds walk getAllStageData(). The last
 * test gathers four stages at a time, because the figures of a page must not cover each other.
 */
#include "play/board/Recognition.h"
#include "stages/ShippedStages.h"

namespace tobuna::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::UnorderedElementsAreArray;

template <typename T>
auto within(T low, T high) {
    // Both ends count as inside. The two bounds must have one type, since T is deduced from both.
    return AllOf(Ge(low), Le(high));
}

TEST_F(ShippedStages, GrowInSizeLevelAndNames) {
    // A stage not listed here must have exactly two names.
    const std::map<int, int> moreThanTwoNames{{24, 3}, {41, 3}, {48, 3}, {49, 3}, {50, 3}, {51, 3}, {52, 4}};
    for (int no = 1; no <= STAGES; ++no) {
        SCOPED_TRACE(no);
        const bool large = no >= 32;
        EXPECT_EQ(stage(no).getTheme(), QString("どうぶつのなまえ ") + (large ? "4x4" : "3x3"));
        EXPECT_EQ(board(no).columns(), large ? 4 : 3);
        // The order of the choices matters: 49 and up are taken before the test for large boards,
        // which leaves level 3 to stages 32 to 48 and to the 3 by 3 stage 24.
        EXPECT_EQ(stage(no).getStageLevel(), no <= 3 ? 1 : no >= 49 ? 4 : large || no == 24 ? 3 : 2);
        EXPECT_EQ(stage(no).getNames().size(), moreThanTwoNames.contains(no) ? moreThanTwoNames.at(no) : 2);
        EXPECT_LE(stage(no).getNameLenMax(), large ? 4 : 3);
        EXPECT_EQ(stage(no).getSecretName().isEmpty(), no <= 3);
    }
    EXPECT_EQ(stage(1).getNames(), (QStringList{"いぬ", "ねこ"}));
}

TEST_F(ShippedStages, UseEveryWordOnceAndNoNameInsideAnother) {
    QStringList names;
    QStringList secrets;
    for (const StageItemData& data : pro_.getAllStageData()) {
        names += data.getNames();
        secrets += data.getSecretName();
        for (const QString& name : data.getNames()) {
            // filter() keeps the names that contain this one, so the result is the name alone
            // unless another name includes or repeats it.
            EXPECT_EQ(data.getNames().filter(name), QStringList{name});
        }
    }
    secrets.removeAll("");
    // Order is ignored but repeats count, so a word used twice fails, and so does a word of the
    // table left out.
    EXPECT_THAT(names, UnorderedElementsAreArray(WordTable::names()));
    EXPECT_THAT(secrets, UnorderedElementsAreArray(WordTable::secrets()));
}

TEST_F(ShippedStages, StartWithTheLettersOfTheirNamesAndNothingToRead) {
    for (int no = 1; no <= STAGES; ++no) {
        SCOPED_TRACE(no);
        const LetterGrid start = board(no);
        const bool large = start.columns() == 4;
        // Each letter must be there as often as the names need it, with none left over: a letter
        // that two names share stands on the board twice.
        EXPECT_TRUE(std::ranges::is_permutation(start.letters(), stage(no).getNames().join("")));
        EXPECT_LE(start.cells().count(LetterGrid::BLANK), large ? 3 : 2);
        EXPECT_THAT(start.cells().count(LetterGrid::EMPTY), large ? within(3, 6) : within(2, 5));

        const Recognition read = recognise(start, WordRules::of(stage(no)));
        EXPECT_TRUE(read.names.empty());
        EXPECT_FALSE(read.secret);
    }
}

TEST_F(ShippedStages, KeepTheirLastCellThroughLoading) {
    QString lastCells;
    for (int no = 1; no <= STAGES; ++no) {
        lastCells += board(no).cells().back();
        // A 3 by 3 stage gives 10 rows and a 4 by 4 one 11.
        EXPECT_EQ(std::ssize(pro_.txtToVecVecString(Pro::stageFileName(no), u',')), 7 + board(no).rows())
            << no;
    }
    // A loader that dropped or changed the last cell of a board would move these two counts.
    EXPECT_EQ(lastCells.count(LetterGrid::BLANK), 6);
    EXPECT_EQ(lastCells.count(LetterGrid::EMPTY), 19);
}

TEST_F(ShippedStages, KeepTheirFiguresWithinBounds) {
    int mirrored = 0;
    for (const StageItemData& data : pro_.getAllStageData()) {
        for (const NameItemData& item : data.getItemList()) {
            EXPECT_THAT(item.getColPosi().x, within(80.2, 555.3)) << item.getNameData();
            EXPECT_THAT(item.getColPosi().y, within(273.6, 838.05)) << item.getNameData();
            EXPECT_EQ(item.getColAnimeType(), 0) << item.getNameData();
            // Adds the value itself, so the total is a count as long as each value is 0 or 1.
            mirrored += item.getColDispDir();
        }
        if (!data.getSecretName().isEmpty()) {
            EXPECT_THAT(data.getSecretPos().x, within(58.2, 575.55)) << data.getSecretName();
            EXPECT_THAT(data.getSecretPos().y, within(259.8, 847.15)) << data.getSecretName();
        }
    }
    EXPECT_EQ(mirrored, 32);
}

/// Adds what each figure of a stage covers on screen. An animal's box includes the patch under its feet.
void addFigureBoxes(const StageItemData& data, std::map<QString, QRectF>& boxes) {
    constexpr QRectF ANIMAL_BOX(-75, -55, 150, 127);
    constexpr QRectF SECRET_BOX(-39, -33, 78, 66);
    // Moves a stored position up by 100: an animal at (320, 400) covers x 245 to 395 and y 245 to
    // 372.
    const auto onScreen = [](PositionData position) { return QPointF(position.x, position.y - 100); };
    for (const NameItemData& item : data.getItemList()) {
        // Keyed by word, so a word used twice on a page would keep only its last box. The test on
        // single use rules that out.
        boxes[item.getNameData()] = ANIMAL_BOX.translated(onScreen(item.getColPosi()));
    }
    if (!data.getSecretName().isEmpty()) {
        boxes[data.getSecretName()] = SECRET_BOX.translated(onScreen(data.getSecretPos()));
    }
}

TEST_F(ShippedStages, LeaveEveryFigureOfAPageInFullView) {
    // The points are the top left and bottom right corners, so the height is 667. A box that
    // touches an edge still counts as contained.
    constexpr QRectF BETWEEN_COUNTERS_AND_BUTTONS(QPointF(0, 90), QPointF(640, 757));
    for (int first = 1; first <= STAGES; first += STAGES_PER_PAGE) {
        std::map<QString, QRectF> boxes;
        for (int no = first; no < first + STAGES_PER_PAGE; ++no) {
            addFigureBoxes(stage(no), boxes);
        }
        for (const auto& [word, box] : boxes) {
            EXPECT_TRUE(BETWEEN_COUNTERS_AND_BUTTONS.contains(box)) << word;
            for (const auto& [other, otherBox] : boxes) {
                // Comparing the words takes each pair once and skips a box against itself. Boxes
                // that only touch do not intersect.
                EXPECT_FALSE(word < other && box.intersects(otherBox)) << word << " and " << other;
            }
        }
    }
}

} // namespace
} // namespace tobuna::test
