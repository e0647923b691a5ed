/*
 * Plays a row of random games, each with its own seed, and exits with 1 when at least one of them
 * ended in a fault. All games share one tally, which is printed with the number of faults after
 * the last game.
 */
#include "harness/monkey/Monkey.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

using tobuna::test::Monkey;
using tobuna::test::Tally;

bool playGame(std::uint32_t seed, int inputs, bool traced, Tally& tally) {
    // Before the game, so that a crash is preceded by its seed.
    std::cout << "monkey --seed " << seed << " --inputs " << inputs << std::endl;
    Monkey monkey(seed, tally, traced ? &std::cout : nullptr);
    // Only a std::runtime_error counts as a fault and lets the next game begin. An exception of
    // another kind leaves main() and ends the whole run before the tally is printed.
    try {
        monkey.play(inputs);
        return true;
    } catch (const std::runtime_error& fault) {
        std::cout << fault.what() << std::endl;
        if (traced) {
            monkey.screenshot().save(QString("monkey-%1.png").arg(seed));
        }
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application is constructed, because Qt chooses its platform plugin
    // there. With this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Plays the game at random. Build it with the sanitize preset for a long run.");
    options.addHelpOption();
    options.addOptions({
        {"seed", "The seed of the first game; the others count on from it.", "number", "0"},
        {"games", "How many games to play.", "number", "1"},
        {"inputs", "The inputs of each game.", "number", QString::number(Monkey::GAME_LENGTH)},
        {"trace", "Print every input, and save the screen of a fault as monkey-<seed>.png."},
    });
    options.process(application);

    Tally tally;
    int faults = 0;
    const std::uint32_t firstSeed = options.value("seed").toUInt();
    for (std::uint32_t game = 0; game < options.value("games").toUInt(); ++game) {
        // With --seed 5 --games 3 the seeds are 5, 6 and 7, so --seed 6 alone starts the second
        // game.
        faults += playGame(firstSeed + game, options.value("inputs").toInt(), options.isSet("trace"), tally)
                      ? 0
                      : 1;
    }
    for (const auto& [what, count] : tally) {
        std::cout << count << '\t' << what << '\n';
    }
    std::cout << faults << "\tfaults\n";
    return faults == 0 ? 0 : 1;
}
