/*
 * Plays one random game from a seed: it writes a starting save, launches, makes the inputs, finds
 * the way home and restarts to check the save once more. Each step() picks an input by weight for
 * the current situation, makes it, lets some time pass and has the save checked. The same dice
 * serve the inputs, the paw and the world, so adding, dropping or reordering a roll changes what a
 * seed plays.
 */
#include "harness/monkey/Monkey.h"

#include "harness/monkey/PatientPlayer.h"

#include <ostream>
#include <stdexcept>

namespace tobuna::test {
namespace {

constexpr std::array MONKEY_DEVICES{DeviceProfile::Android, DeviceProfile::Ios, DeviceProfile::Desktop};
/// The fewest and the most cleared stages of a fresh, an early, a middle and a finished save.
constexpr std::array<std::pair<int, int>, 4> MONKEY_SAVES{{{0, 0}, {1, 11}, {12, 51}, {52, 52}}};

constexpr int MOOD_LENGTH = 100;
/// Longer than the idle interstitial's minute, and than a challenge without a catch.
constexpr Millis IDLE_TIME = 63'000;
// "stay away long" adds between -1000 and 60'000 ms to this, so an absence may also end just short
// of it.
constexpr Millis LONG_ABSENCE = MainShori::CHUDAN_SEC * MILLIS_PER_SECOND;

DeviceInfo someDevice(std::uint32_t seed, Dice& dice) {
    // A tall and a wide one, at half a real resolution so that drawing costs little.
    const QSize screen = dice.oneOf<QSize>({{640, 1120}, {585, 1266}, {768, 1024}});
    return DeviceInfo::of(MONKEY_DEVICES[seed % MONKEY_DEVICES.size()], screen,
                          dice.percent(80) ? "ja" : "en");
}

} // namespace

// The inverted seed gives the dice another stream than the game, which takes the seed itself.
// dice_ must be declared before game_, whose device is rolled with it.
Monkey::Monkey(std::uint32_t seed, Tally& tally, std::ostream* trace)
    : seed_(seed), tally_(tally), trace_(trace), dice_(~seed), game_(someDevice(seed, dice_), seed) {
    // The hook that was already there is kept and called first; merely replacing it would drop its
    // check.
    game_.afterFrame = [this, checkChallenge = game_.afterFrame] {
        checkChallenge();
        lookout_.look();
    };
}

void Monkey::play(int inputs) {
    try {
        prepareSave();
        launch();
        while (inputsMade_ < inputs) {
            step();
        }
        findWayHome();
        // Whatever was earned must also have reached the file.
        saveWatch_.check(Harness::saved(), Harness::main().pro);
        launch();
        saveWatch_.check(Harness::saved(), Harness::main().pro);
    } catch (const std::exception& fault) {
        const QString report = "Seed %1, input %2: %3\nReplay it with: monkey --seed %1 --inputs %4 --trace";
        throw std::runtime_error(
            report.arg(seed_).arg(inputsMade_).arg(fault.what()).arg(inputs).toStdString());
    }
}

std::vector<Monkey::Input> Monkey::repertoire() {
    // The numbers are weights for wild, purposeful and away, relative to the sum of their column;
    // a zero rules the input out. "play well" has 850 of 994 when purposeful, about 86%. The
    // inputs that use world_ can run only after launch() has filled it.
    return {
        {"tap a target", {300, 25, 0}, [this] { paw_.tapTarget(); }},
        {"tap anywhere", {100, 10, 0}, [this] { paw_.tapAnywhere(); }},
        {"hold", {40, 4, 0}, [this] { paw_.hold(); }},
        {"drag", {70, 5, 0}, [this] { paw_.drag(); }},
        {"swipe", {200, 25, 0}, [this] { paw_.swipe(); }},
        {"play well", {100, 850, 0}, [this] { paw_.playWell(); }},
        {"wait", {60, 40, 100}, [this] { game_.wait(dice_.between(100, 1500)); }},
        {"leave idle", {1, 1, 10}, [this] { game_.wait(IDLE_TIME); }},
        {"suspend", {25, 6, 50}, [this] { game_.suspend(); }},
        {"stay away long", {0, 0, 40}, [this] { game_.wait(LONG_ABSENCE + dice_.between(-1000, 60'000)); }},
        {"activate", {5, 1, 100}, [this] { game_.resume(); }},
        {"come back", {0, 0, 600}, [this] { comeBack(); }},
        {"restart", {2, 0, 10}, [this] { launch(); }},
        {"change the world", {40, 15, 30}, [this] { world_->change(); }},
        {"stir a page", {25, 5, 30}, [this] { world_->stirPage(); }},
        {"report late", {15, 5, 20}, [this] { world_->reportLate(); }},
        {"draw", {2, 1, 1}, [this] { draw(); }},
        {"find the way home", {3, 1, 5}, [this] { findWayHome(); }},
    };
}

void Monkey::prepareSave() {
    // The device takes the remainder by three and the save the quotient. Seed 17 gives device 2
    // and, from 17 / 3 = 5 and 5 % 4 = 1, the early save.
    const auto [fewest, most] = MONKEY_SAVES[seed_ / MONKEY_DEVICES.size() % MONKEY_SAVES.size()];
    const int cleared = dice_.between(fewest, most);
    if (cleared == 0) {
        return;
    }
    game_.saveProgress(cleared, dice_.between(1, 3));
    game_.editSave([&](SavedData& data) {
        // At the page where there is something to win.
        data.set(keys::curSelectPage, cleared / 4);
        if (dice_.percent(30)) {
            // The parentheses make a list of `cleared` ones; braces would make a list of two
            // numbers.
            data.set(keys::stageStatusesSec, std::vector(cleared, 1));
        }
    });
}

void Monkey::launch() {
    // The game quits before emplace() destroys the world it was using, and the new world is ready
    // before the game starts in it.
    game_.quit();
    world_.emplace(game_, dice_, tally_);
    game_.launch();
}

void Monkey::step() {
    // The mood is rolled at inputs 1, 101, 201 and so on. The count goes up before the input is
    // made, so a fault is reported with the number of the input that met it.
    if (inputsMade_++ % MOOD_LENGTH == 0) {
        purposeful_ = dice_.percent(55);
    }
    const Input& input = chooseInput();
    ++tally_[std::string("input: ") + input.name];
    if (trace_) {
        const BaseScene* scene = Harness::main().sceneController.runningScene();
        *trace_ << inputsMade_ << '\t' << game_.stage().clock().millis() << " ms\t"
                << (scene ? qPrintable(scene->name) : "curtain") << '\t' << input.name << std::endl;
    }
    input.make();
    game_.wait(dice_.oneOf({0, 1, 1, 20, 40, 40, 80, 250}));
    // Comes after the wait, so that the next "play well" gets its slide from the board as it now
    // stands.
    paw_.watchBoard();
    saveWatch_.check(Harness::saved(), Harness::main().pro);
}

const Monkey::Input& Monkey::chooseInput() {
    const bool away = world_->covers() || game_.stage().frameRate() == 0;
    const int Odds::*situation = away ? &Odds::away : purposeful_ ? &Odds::purposeful : &Odds::wild;
    int total = 0;
    for (const Input& input : inputs_) {
        total += input.odds.*situation;
    }
    int roll = dice_.between(1, total);
    // The roll shrinks by each weight until it reaches zero or less. When away, 130 passes "wait"
    // with 30 left and "leave idle" with 20, and lands on "suspend". As it starts at 1 or more, a
    // zero weight is never chosen.
    return *std::ranges::find_if(inputs_,
                                 [&](const Input& input) { return (roll -= input.odds.*situation) <= 0; });
}

void Monkey::draw() {
    game_.draw();
    game_.prepareDrawing();
}

void Monkey::comeBack() {
    if (world_->covers()) {
        world_->uncover();
    } else {
        game_.resume();
    }
}

void Monkey::findWayHome() {
    // A hold or a drag may have left the finger down, and the patient player makes her own
    // presses.
    paw_.letGo();
    PatientPlayer(game_, *world_).findWayHome();
}

} // namespace tobuna::test
