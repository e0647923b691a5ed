/*
 * Drives the built program from outside, as a player or a shell would, and judges it by its
 * screen, its saved data, its processes and its exit. The tests cover a first clear that outlives
 * a restart, an installed tree that has been moved, and starts that must be refused. As the
 * program runs at its own pace, the game tests wait for an effect they can observe before they
 * rely on it.
 */
#include "data_type/Pro.h"
#include "harness/RealGame.h"
#include "support/StageSolution.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

constexpr QPoint AD_CLOSE_BUTTON(320, 950);
constexpr QPoint START_BUTTON(320, 840);
constexpr QPoint FIRST_STAGE_BUTTON(95, 860);
constexpr QPoint YES_BUTTON(440, 760);
constexpr QPoint BOARD_CENTRE(320, 690);
constexpr QPoint ON_THE_BANNER(8, 1112);
constexpr int CELL_SIDE = 145;
// The leading ff is the opaque alpha that QColor::rgb() also returns; without it the comparison
// with a pixel could never be equal.
constexpr QRgb GRASS = 0xffa3d977;

void clickAndRest(const RealGame& game, QPoint point) {
    game.click(point);
    game.waitForRest();
}

/// A swipe is judged by its speed, so on a busy machine one may have to be made again, as by a real player.
void slide(const RealGame& game, const SolutionSlide& move) {
    // The board's centre is the centre of cell (1, 1), so cell (0, 2) lies at (320 - 145, 690 +
    // 145), which is (175, 835).
    const QPoint from = BOARD_CENTRE + QPoint(move.from.x - 1, move.from.y - 1) * CELL_SIDE;
    const PositionIndex step = stepOf(move.dir);
    const QRect cell(from - QPoint(30, 30), QSize(60, 60));
    const QImage before = game.screen().copy(cell);
    // The condition makes the swipe itself, so each failed try, after 2000 without a change in the
    // cell, leads to another swipe.
    RealGame::waitUntil("a block to slide", [&] {
        game.swipe(from, from + QPoint(step.x, step.y) * (CELL_SIDE / 2));
        return RealGame::within(2000, [&] { return game.screen().copy(cell) != before; });
    });
    // The wait above ends at the first changed pixel. This condition never holds, so the call is a
    // plain pause that lets the slide go on before the next one.
    RealGame::within(400, [] { return false; });
}

TEST(RealWindow, AFreshInstallClearsAStageAgainstTheLocalServerAndKeepsIt) {
    RealGame game(RealGame::Server::Local);
    game.launch();
    RealGame::waitUntil("the install ping", [&] { return game.saved().get(keys::install) == 1; });
    RealGame::waitUntil("the title", [&] { return game.saved().has(keys::stageStatuses); });
    game.waitForRest();

    clickAndRest(game, AD_CLOSE_BUTTON);
    clickAndRest(game, START_BUTTON);
    clickAndRest(game, FIRST_STAGE_BUTTON);
    clickAndRest(game, YES_BUTTON);
    // The point shows grass until the banner covers it, so any other colour means that the banner
    // is drawn.
    RealGame::waitUntil("the banner", [&] { return game.screen().pixelColor(ON_THE_BANNER).rgb() != GRASS; });
    for (const SolutionSlide& move : StageSolution::of(1).clear) {
        slide(game, move);
    }
    // Waits for the stars to be in the saved data, since the run is ended right after this.
    RealGame::waitUntil("the clear", [&] { return game.saved().get(keys::starNum) > 0; });

    game.kill();
    game.launch();
    game.waitForRest();
    EXPECT_EQ(game.saved().get(keys::stageStatuses, 0), Pro::STAGE_STATUS_CLEARED_3);
    EXPECT_EQ(game.saved().get(keys::curColNum), 2);
}

TEST(RealWindow, AnInstalledTreeRunsWhereverItIsMoved) {
    const QTemporaryDir elsewhere;
    // The space and the Japanese letters catch a path that is split or wrongly encoded on its way
    // to a file.
    const QString tree = elsewhere.filePath("moved とぶな");
    ASSERT_EQ(QProcess::execute(TOBUNA_CMAKE,
                                {"--install", TOBUNA_PROGRAM_DIR, "--prefix", elsewhere.filePath("first")}),
              0);
    // From here on the folder given as the install prefix no longer exists, so a path fixed at
    // install time would lead nowhere.
    ASSERT_TRUE(QDir().rename(elsewhere.filePath("first"), tree));
    for (QDirIterator entries(tree, QDirIterator::Subdirectories); entries.hasNext();) {
        EXPECT_FALSE(entries.nextFileInfo().isSymLink()) << entries.filePath().toStdString();
    }
    // The link lies outside the tree, so the program has to find its files from the link's target
    // and not from the link's own folder.
    const QString link = elsewhere.filePath("link");
    ASSERT_TRUE(QFile::link(tree + "/bin/tobuna", link));

    RealGame game(RealGame::Server::Local);
    game.launch(link);
    RealGame::waitUntil("the title", [&] { return game.saved().has(keys::stageStatuses); });
    RealGame::waitUntil("the browser engine's process", [&] { return game.processIds().size() > 1; });
}

TEST(RealWindow, TheProgramRefusesInOneLine) {
    const QTemporaryDir elsewhere;
    const QString withoutAssets = elsewhere.filePath("tobuna");
    // Only the program is copied, so nothing that lies beside it in the build folder comes along.
    QFile::copy(TOBUNA_PROGRAM_DIR "/tobuna", withoutAssets);
    qputenv("XDG_RUNTIME_DIR", elsewhere.path().toUtf8());
    const std::pair<QStringList, const char*> cases[] = {{{"--screen", "big"}, "--screen"},
                                                         {{"--data-dir", elsewhere.path()}, "settings.json"}};
    for (const auto& [arguments, reason] : cases) {
        QProcess program;
        program.start(withoutAssets, arguments);
        ASSERT_TRUE(program.waitForFinished());
        const QByteArray said = program.readAllStandardError();
        // A crash also gives a failing result, so a refusal must be a normal exit with a code
        // other than 0.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_TRUE(said.contains(reason) && said.count('\n') == 1) << said.toStdString();
    }
}

} // namespace
} // namespace tobuna::test
