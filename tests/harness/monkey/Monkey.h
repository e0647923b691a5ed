#pragma once

#include "harness/monkey/FickleWorld.h"
#include "harness/monkey/Lookout.h"
#include "harness/monkey/Paw.h"
#include "harness/monkey/SaveWatch.h"

#include <iosfwd>

namespace tobuna::test {

/// Plays the whole game at random, now wildly and now well, while the world around it misbehaves. The seed
/// decides everything; any twelve seeds in a row pair each of the three devices with a fresh, an early, a
/// middle and a finished save. The saved data is checked after every input, and now and then a patient player
/// must find her way to the title. Crashes and leaks are for the sanitizers to report.
class Monkey {
public:
    /// The inputs of one game, unless another number is asked for.
    static constexpr int GAME_LENGTH = 2500;

    /// `trace`, if any, is told each input before it is made.
    Monkey(std::uint32_t seed, Tally& tally, std::ostream* trace = nullptr);

    /// Throws std::runtime_error with the fault and the command that replays it.
    void play(int inputs = GAME_LENGTH);

    const QImage& screenshot() { return game_.screenshot(); }

private:
    /// How likely an input is in each of the monkey's situations.
    struct Odds {
        int wild;
        int purposeful;
        /// Suspended, or under a video or a share sheet.
        int away;
    };

    struct Input {
        const char* name;
        Odds odds;
        std::function<void()> make;
    };

    std::vector<Input> repertoire();
    void prepareSave();
    void launch();
    void step();
    const Input& chooseInput();
    void draw();
    void comeBack();
    void findWayHome();

    std::uint32_t seed_;
    Tally& tally_;
    std::ostream* trace_;
    Dice dice_;
    Harness game_;
    Paw paw_{game_, dice_, tally_};
    Lookout lookout_{game_, tally_};
    SaveWatch saveWatch_;
    std::optional<FickleWorld> world_;
    std::vector<Input> inputs_ = repertoire();
    bool purposeful_ = false;
    int inputsMade_ = 0;
};

} // namespace tobuna::test
