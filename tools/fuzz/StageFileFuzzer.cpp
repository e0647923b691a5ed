// The input is a stage file. It is loaded and parsed, and the board that it gives is read for names.

#include "data_type/Pro.h"
#include "fuzz/Fuzzer.h"
#include "play/board/Recognition.h"
#include "play/board/StageRules.h"
#include "play/board/StartGrid.h"
#include "support/FakeFiles.h"

#include <QDir>

#include <set>

namespace tobuna::fuzz {
namespace {

// Sends the bytes through a file on disk, so that they take the path of a shipped stage through
// TextManager and Pro.
StageItemData loadStageFile(const QByteArray& bytes) {
    static test::FakeFiles files;
    files.install = files.storageDir();
    // Fails from the second input on, because the folder is still there; the result is ignored for
    // that reason.
    QDir(files.install).mkdir("textfile");
    const QString name = Pro::stageFileName(1);
    QFile file(files.installPath("textfile/" + name));
    // Opening for writing empties the file, so a short input keeps no tail of a longer one before
    // it.
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the file can be written");
    // Writes out what QFile still buffers; otherwise the loader could find the file incomplete.
    file.close();

    TextManager texts(files);
    texts.addFile(name);
    return StageItemData(Pro(texts).txtToVecVecString(name, u','));
}

void checkRecognition(const StageItemData& stage, const LetterGrid& grid, const Recognition& read) {
    // Shared by the names and the secret, so a block that two words claim is caught whichever
    // words they are.
    std::set<int> usedCells;
    const auto checkRun = [&](const WordRun& run) {
        QString spelled;
        for (const PositionIndex cell : run.cells()) {
            require(grid.contains(cell), "a word lies on the board");
            require(usedCells.insert(grid.numberOf(cell)).second, "a block serves one word");
            spelled += grid.at(cell);
        }
        require(spelled == run.word, "a word is spelled where it is said to be");
    };
    for (const WordRun& name : read.names) {
        require(stage.isNameStr(name.word), "only the stage's names are read");
        checkRun(name);
    }
    if (read.secret) {
        require(read.secret->word == stage.getSecretName(), "only the stage's secret is read");
        checkRun(*read.secret);
    }
    // Must follow the runs above, which fill usedCells. It works one way only: a board whose
    // letters are all used need not be marked as a clear.
    require(!read.allMarked || std::ssize(usedCells) == grid.letters().size(), "a clear uses every letter");
}

void checkStageFile(const QByteArray& bytes) {
    const StageItemData stage = loadStageFile(bytes);
    require(stage.getNames().size() <= StageItemData::MAX_NAMES, "a stage has four names at most");
    require(!stage.getNames().contains(QString()), "no name is empty");

    const auto& placement = stage.getPlacement();
    // A stage without a placement gets a grid made from its names, and either grid has to pass the
    // same checks.
    const LetterGrid grid =
        placement ? LetterGrid(*placement)
                  : fallbackGrid(StageRules::of(stage.getTroutType(), 1).side, stage.getNames());
    require(grid.cells().size() == grid.cellCount(), "the grid is complete");
    WordRules rules = WordRules::of(stage);
    // Reads the same board twice, changing only whether the secret counts as found, since the
    // promises must hold before and after that.
    for (const bool secretFound : {false, true}) {
        rules.secCompFlg = secretFound;
        checkRecognition(stage, grid, recognise(grid, rules));
    }
}

} // namespace
} // namespace tobuna::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tobuna::fuzz::checkStageFile(tobuna::fuzz::bytesOf(data, size));
    return 0;
}
