/*
 * Solves stages and turns the results into a table, a list of routes or a new stage file. The
 * constructor registers the stage texts before pro_ is told that loading is complete, and the
 * commands then read stages by number from 1. Both printing commands go through solve, while deal
 * takes a board from Dealer and rewrites the grid part of one file. A missing result becomes an
 * exception in required, which ends the command at that stage.
 */
#include "stages/StageTool.h"

#include "menu/Pages.h"
#include "stages/Dealer.h"

#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace tobuna::stages {
namespace {

constexpr char SOLUTIONS_HEADER[] =
    R"(# Made by "tobuna-stages solutions". Each line is a stage, a kind of route and its slides.
# "clear" is a shortest clear; "secret" spells the secret and then clears with three stars.
# A slide is the block's column and row, from 0, and Right, Down, Left or Up.)";

// Unwraps a result, or throws with the stage's file name in front of the fault. The optional is
// taken by value so that its content can be moved out.
template <typename T>
T required(std::optional<T> value, int stageNo, const char* fault) {
    if (!value) {
        throw std::runtime_error(Pro::stageFileName(stageNo).toStdString() + ": " + fault);
    }
    return *std::move(value);
}

QString toText(const Route& route) {
    QStringList slides;
    for (const Move& move : route) {
        // Directions count from 1, so 1 gives R and 4 gives U: a slide from column 2, row 0 in
        // direction 1 reads 20R. The text is unambiguous only while both coordinates stay below
        // 10.
        const char dir = "RDLU"[static_cast<int>(move.dir) - 1];
        slides << QString::asprintf("%d%d%c", move.from.x, move.from.y, dir);
    }
    return slides.join(' ');
}

QStringList toLines(const LetterGrid& board) {
    QStringList lines;
    for (int y = 0; y < board.rows(); ++y) {
        QStringList cells;
        for (int x = 0; x < board.columns(); ++x) {
            // An empty cell becomes an empty string but keeps its comma, so A, empty, B is written
            // as A,,B.
            cells << QString(board.at({x, y})).remove(LetterGrid::EMPTY);
        }
        lines << cells.join(',');
    }
    return lines;
}

} // namespace

StageTool::StageTool(const Files& files) : files_(files) {
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        texts_.addFile(Pro::stageFileName(stageNo));
    }
    pro_.onCompleteLoader();
}

void StageTool::printCurve() const {
    std::puts("stage  shortest  with secret  three stars  words");
    double pageTotal = 0;
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        const StageItemData& stage = pro_.getStageData(stageNo);
        const auto [clear, secret] = solve(stageNo);
        const QString words =
            stage.getNames().join(' ') + (secret.empty() ? "" : " + " + stage.getSecretName());
        // Precision 0 prints a zero count as blanks, which leaves the secret column empty on a
        // stage without a secret.
        std::printf("%5d  %8zu  %11.0zu  %11d  %s\n", stageNo, clear.size(), secret.size(),
                    rulesOf(stageNo).clearLevelThre[0], qUtf8Printable(words));
        pageTotal += static_cast<double>(clear.size());
        if (stageNo % MAX_STAGE_NUM_BY_PAGE == 0) {
            std::printf("page %d: mean %.2f\n\n", stageNo / MAX_STAGE_NUM_BY_PAGE,
                        pageTotal / MAX_STAGE_NUM_BY_PAGE);
            pageTotal = 0;
        }
    }
}

void StageTool::printSolutions() const {
    std::puts(SOLUTIONS_HEADER);
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        const auto [clear, secret] = solve(stageNo);
        std::printf("%d clear %s\n", stageNo, qUtf8Printable(toText(clear)));
        if (!secret.empty()) {
            std::printf("%d secret %s\n", stageNo, qUtf8Printable(toText(secret)));
        }
    }
}

void StageTool::deal(int stageNo, int moves, int blanks, Random random) const {
    if (stageNo < 1 || stageNo > Pro::STAGE_DATA_NUM) {
        throw std::runtime_error("there is no such stage");
    }
    const Dealer dealer(pro_.getStageData(stageNo), rulesOf(stageNo), blanks);
    // The board is dealt before the file is opened, so a failed deal leaves the stage as it was.
    const LetterGrid board = required(dealer.deal(moves, random), stageNo, "no such board turned up");

    const QString fileName = Pro::stageFileName(stageNo);
    QStringList lines = texts_.getLoadText(fileName).split(TextLoader::LINE_END);
    // Keeps the lines above the grid and drops the old rows; the new ones are appended below.
    lines.resize(StageItemData::FIRST_GRID_ROW);
    // QSaveFile replaces the real file only at commit, so a failed write keeps the old stage.
    QSaveFile file(files_.installPath("textfile/" + fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write((lines + toLines(board)).join('\n').toUtf8()) < 0 ||
        !file.commit()) {
        throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
    }
}

StageRules StageTool::rulesOf(int stageNo) const {
    return StageRules::of(pro_.getStageData(stageNo).getTroutType(), stageNo);
}

StageTool::Solution StageTool::solve(int stageNo) const {
    const StageItemData& stage = pro_.getStageData(stageNo);
    const LetterGrid start(required(stage.getPlacement(), stageNo, "the grid is incomplete"));
    const Solver solver(stage, start);
    // This threshold limits both routes. If it is 9, the slides to the secret and the clear after
    // it must total at most 9.
    const int threeStars = rulesOf(stageNo).clearLevelThre[0];
    Solution solution{
        required(solver.shortestClear(start, threeStars), stageNo, "found no three-star clear")};
    if (!stage.getSecretName().isEmpty()) {
        solution.secret =
            required(solver.secretThenClear(start, threeStars), stageNo, "found no way to the secret");
    }
    return solution;
}

} // namespace tobuna::stages
