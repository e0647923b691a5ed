/*
 * Tests how the bytes of a stage CSV become a StageItemData. load() writes them to the file of
 * stage 2, registers it with the text manager, has Pro process it and returns the current stage,
 * while loadWith() does the same with one piece of SMALL_STAGE replaced. Several cases load
 * repeatedly through the same objects, so each load has to supersede the one before.
 */
#include "data_type/Pro.h"
#include "support/FakeFiles.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lines are the header, the secret, the number of names, the names, and after a gap the grid.
// The very last cell is a full-width space, which is content and not margin.
const QByteArray SMALL_STAGE =
    "どうぶつ 3x3,3x3,2\nうめ,541.5,300.25,0,0\n2,\nうさぎ,113.95,400.5,7,1\nかめ,200\n,\n\n"
    "ぎ,う,,あ\nさ,,か\nめ,,　";

class StageFile : public testing::Test {
protected:
    StageFile() {
        // The storage folder doubles as the install folder so that the test can write there. The
        // subfolder has to exist, because QFile creates no folders.
        files_.install = files_.storageDir();
        QDir(files_.install).mkdir("textfile");
    }

    StageItemData load(const QByteArray& bytes) {
        QFile file(files_.installPath("textfile/stage2.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing puts the buffered bytes on disk before anything reads the file.
        file.close();
        texts_.addFile(Pro::stageFileName(2));
        pro_.onCompleteLoader();
        pro_.setCurStageNo(2);
        return pro_.getCurStageData();
    }

    // replace changes every match, so the searched text must be unique: the theme also contains
    // 3x3, which is why cases look for ",3x3," with its commas.
    StageItemData loadWith(const char* before, const char* after) {
        return load(QByteArray(SMALL_STAGE).replace(before, after));
    }

    // The order of these members matters: each one is built from the one above it.
    FakeFiles files_;
    TextManager texts_{files_};
    Pro pro_{texts_};
};

TEST_F(StageFile, GivesTheHeaderTheSecretAndTheNames) {
    const StageItemData stage = load(SMALL_STAGE);
    EXPECT_EQ(stage.getTheme(), "どうぶつ 3x3");
    EXPECT_EQ(stage.getStageLevel(), 2);
    EXPECT_EQ(stage.getSecretName(), "うめ");
    EXPECT_EQ(stage.getSecretPos(), (PositionData{541.5, 300.25}));

    ASSERT_THAT(stage.getNames(), ElementsAre("うさぎ", "かめ"));
    const NameItemData& rabbit = stage.getItemList()[0];
    // A name's position loses its fractions, 113.95 becoming 113, whereas the secret above keeps
    // its 541.5.
    EXPECT_EQ(rabbit.getColPosi(), (PositionData{113, 400}));
    EXPECT_EQ(rabbit.getColAnimeType(), 7);
    EXPECT_EQ(rabbit.getColDispDir(), NameItemData::DISP_DIR_MIRRORED);
    // The line gives 200 but no second coordinate, so the 200 is dropped as well.
    EXPECT_EQ(stage.getItemList()[1].getColPosi(), PositionData{}) << "its line is short";
}

// Lengths and letters come in order of first appearance without repeats: かもめ, かめ, かもしか and さめ have
// lengths 3, 2, 4, 2, which gives 3, 2, 4. The secret もも adds nothing, and the header without a
// level gives level 1.
TEST_F(StageFile, ListsTheLettersAndLengthsOfTheNamesAlone) {
    const StageItemData stage =
        load("t,4x4\nもも,1,2\n4\nかもめ,\nかめ,\nかもしか,\nさめ,\n,,,\n,,,\n,,,\n,,,も");
    EXPECT_THAT(stage.getNameLenList(), ElementsAre(3, 2, 4));
    EXPECT_EQ(stage.getNameLenMax(), 4);
    EXPECT_EQ(stage.getAllCharaList(), "かもめしさ");
    EXPECT_EQ(stage.getEndCharaList(), "めか");
    EXPECT_TRUE(stage.isNameStr("さめ"));
    EXPECT_FALSE(stage.isNameStr("もも"));
    EXPECT_TRUE(stage.isFirstChara(u'さ'));
    EXPECT_FALSE(stage.isFirstChara(u'も'));
    EXPECT_EQ(stage.getStageLevel(), 1);
    EXPECT_EQ(stage.getPlacement().value().at(3).at(3), "も");
}

TEST_F(StageFile, KeepsItsGridUnderAnyLineEndsAndMargins) {
    const TextRows grid{{"ぎ", "う", ""}, {"さ", "", "か"}, {"め", "", "　"}};
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // The plain space added behind the last cell has to be trimmed while the full-width one
        // before it stays.
        const QByteArray text = "\n \n" + SMALL_STAGE + " \n\n";
        EXPECT_EQ(load(QByteArray(text).replace("\n", end)).getPlacement(), grid);
    }
    // Without the full-width space the line ends in a comma and still counts three cells.
    EXPECT_EQ(loadWith("　", "").getPlacement().value().back(), (QStringList{"め", "", ""}));
}

TEST_F(StageFile, MayHaveNoSecret) {
    // A secret needs both a name and its position, so うめ alone is no better than なし.
    for (const char* line : {"なし,,", "なし", "うめ"}) {
        const StageItemData stage = loadWith("うめ,541.5,300.25,0,0", line);
        EXPECT_EQ(stage.getSecretName(), "") << line;
        EXPECT_TRUE(std::isnan(stage.getSecretPos().x)) << line;
    }
}

// The grid stays three by three throughout, which is enough for 2x2 but too small for 4x4 and 5x5.
// An unknown type has code 0.
TEST_F(StageFile, HasAPlacementOnlyForAWholeGridOfAKnownType) {
    const std::tuple<const char*, int, bool> types[] = {
        {",2x2,", 1, true},   {",4x4,", 2, false},  {",5x5,", 3, false},
        {",3x3a,", 4, false}, {",4x4a,", 5, false}, {",9x9,", 0, false},
    };
    for (const auto& [type, code, placed] : types) {
        const StageItemData stage = loadWith(",3x3,", type);
        EXPECT_EQ(stage.getTroutType(), code) << type;
        EXPECT_EQ(stage.getPlacement().has_value(), placed) << type;
    }
    // One row that is a cell short costs the whole placement.
    EXPECT_FALSE(loadWith("さ,,か", "さ,か").getPlacement());
}

TEST_F(StageFile, HasNoNamesWhenItsCountIsWrong) {
    // The file lists two names. A wrong count yields none of them, including the last long number,
    // which overflows even 64 bits.
    for (const char* count :
         {"\n3\n", "\n5\n", "\n2000000000\n", "\n99999999999999999999\n", "\n-1,\n", "\nx\n"}) {
        EXPECT_THAT(loadWith("\n2,\n", count).getItemList(), IsEmpty()) << count;
    }
}

TEST_F(StageFile, HasNoPlacementWhenCutShort) {
    // A cut just after the last comma cannot be told from an empty last cell.
    const qsizetype beforeLastCell = SMALL_STAGE.lastIndexOf(',') + 1;
    // Goes byte by byte, so cuts also fall inside a multi-byte letter.
    for (qsizetype length = 0; length < SMALL_STAGE.size(); ++length) {
        EXPECT_EQ(load(SMALL_STAGE.first(length)).getPlacement().has_value(), length == beforeLastCell)
            << length;
    }
}

TEST_F(StageFile, IsEmptyWhenBinaryHugeOrMissing) {
    texts_.addFile(Pro::stageFileName(1));
    // The bytes ff and fe never occur in UTF-8, and 1 << 20 commas push the file past one
    // mebibyte. Stage 1 is registered without a file having been written, and stage 52 is not
    // registered here at all.
    const StageItemData stages[] = {load(SMALL_STAGE + "\xff\xfe"), load(QByteArray(500, '\0')),
                                    load(SMALL_STAGE + QByteArray(1 << 20, ',')), pro_.getStageData(1),
                                    pro_.getStageData(52)};
    for (const StageItemData& stage : stages) {
        EXPECT_THAT(stage.getItemList(), IsEmpty());
        EXPECT_FALSE(stage.getPlacement());
        EXPECT_EQ(stage.getStageLevel(), 1);
    }
}

} // namespace
} // namespace tobuna::test
