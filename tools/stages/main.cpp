/*
 * Runs the stage tool from the command line: main passes the arguments to runCommand, which picks
 * a command by its word and argument count and runs it on a fresh StageTool. Wrong usage returns
 * false and other failures arrive as exceptions; both end in EXIT_FAILURE.
 */
#include "stages/StageTool.h"

#include <cstdio>
#include <stdexcept>

namespace tobuna::stages {
namespace {

constexpr char USAGE[] = R"(Solves and deals the stages in the source tree's textfile/.

  tobuna-stages curve
      Prints each stage's shortest clear and each page's mean.
  tobuna-stages solutions > tests/fixtures/solutions.txt
      Prints the routes that the tests play. Run it after any change to a board.
  tobuna-stages deal STAGE MOVES BLANKS SEED
      Gives a stage a new board, with that many blank blocks, whose shortest clear takes MOVES.
      The first seven lines of its file stay as they are.
)";

class SourceTree final : public Files {
public:
    QString storageDir() const override { return {}; }
    QString installDir() const override { return TOBUNA_SOURCE_DIR; }
    std::int64_t freeSpace() const override { return 0; }
};

// toInt reports failure for text such as 3x and for values beyond int. Negative numbers are
// refused here, so the smallest result is 0.
int wholeNumber(const QString& argument) {
    bool isNumber = false;
    const int value = argument.toInt(&isNumber);
    if (!isNumber || value < 0) {
        throw std::runtime_error("not a whole number: " + argument.toStdString());
    }
    return value;
}

bool runCommand(const QStringList& args) {
    // Must outlive the temporary StageTool, which keeps a reference to it.
    const SourceTree files;
    if (args == QStringList{"curve"}) {
        StageTool(files).printCurve();
    } else if (args == QStringList{"solutions"}) {
        StageTool(files).printSolutions();
    } else if (args.size() == 5 && args[0] == "deal") {
        StageTool(files).deal(wholeNumber(args[1]), wholeNumber(args[2]), wholeNumber(args[3]),
                              Random(wholeNumber(args[4])));
    } else {
        std::fputs(USAGE, stderr);
        return false;
    }
    return true;
}

} // namespace
} // namespace tobuna::stages

int main(int argc, char** argv) {
    try {
        return tobuna::stages::runCommand(QStringList(argv + 1, argv + argc)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        // Faults go to stderr and so stay out of redirected output. Lines for earlier stages may
        // already be printed by then, so the exit status tells whether a list is complete.
        std::fprintf(stderr, "tobuna-stages: %s\n", fault.what());
        return EXIT_FAILURE;
    }
}
