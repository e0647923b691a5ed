/*
 * Plays the challenge through the harness and checks its board against the pool of names.
 * BegunChallenge brings a seeded game to its first frame of play, and ChallengePlayer then makes
 * catches up to a given score. The tests compare three views that must agree: the names in the
 * pool, the samples on the screen and the list of what was caught.
 */
#include "harness/ChallengePlayer.h"
#include "play/Sample.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <set>

namespace tobuna::test {
namespace {

/// A seeded game in its first frame of play.
struct BegunChallenge {
    // The progress is saved before the start, and the scene has to be open before the player can
    // begin.
    explicit BegunChallenge(int clearedStages, std::uint32_t seed = 1)
        : game(DeviceInfo::of(DeviceProfile::Android), seed) {
        game.saveProgress(clearedStages);
        game.start();
        game.goTo(SceneId::ChallengeScene);
        player.begin();
    }

    const ChallengePool& pool() const { return player.scene().board().pool(); }

    void waitForCatchEnds() {
        // The two lists differ while a catch is still being finished, and the row of samples is
        // not settled until they agree.
        game.waitUntil("the catches to end",
                       [this] { return pool().currentDispNames() == pool().nameStringExistList(); });
    }

    /// The samples' words by their places.
    std::map<double, QString> samples() const {
        // Sorted by x, so the row reads from left to right. The field's other children are
        // skipped.
        std::map<double, QString> row;
        for (const auto& child : player.scene().child("sampleField").children()) {
            if (child->name == "ChalleSample") {
                row[child->x] = dynamic_cast<Sprite&>(*child).child<Sample>("sample").word();
            }
        }
        return row;
    }

    // Must stay above `player`, which is built from it.
    Harness game;
    ChallengePlayer player{game};
};

TEST(ChallengeBoard, LongGamesKeepTheBoardTrueThroughSeveralRefills) {
    const std::pair<int, int> stagesAndNames[] = {{12, 24}, {52, 112}};
    for (const auto& [stages, names] : stagesAndNames) {
        for (const std::uint32_t seed : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << names << " names, seed " << seed);
            BegunChallenge challenge(stages, seed);
            // Four times the number of names, 96 or 448, cannot be reached without catching names
            // again.
            const int goal = 4 * names;
            challenge.player.catchUpTo(goal);
            const QStringList& caught = challenge.player.scene().getNameList();
            EXPECT_GE(caught.size(), goal);
            // Every name has to turn up at least once, and none from outside the expected number.
            EXPECT_EQ(std::set(caught.begin(), caught.end()).size(), names);
            // Makes sure that the game really dealt letters during a slide, so that this case was
            // tested.
            EXPECT_GT(challenge.player.dealsDuringSlides(), 0);
        }
    }
}

TEST(ChallengeBoard, NoTargetReadsAtTheStart) {
    BegunChallenge challenge(Pro::STAGE_DATA_NUM);
    for (int game = 0; game < 30; ++game) {
        challenge.game.goTo(SceneId::ChallengeScene);
        // Each visit to the scene has its own pool, so it is fetched again in every round.
        const ChallengePool& pool = challenge.pool();
        const WordRules rules{[&pool](const QString& text) { return pool.isNameStr(text); },
                              [](QChar) { return true; },
                              {2, 3, 4}};
        const LetterGrid& grid = challenge.player.scene().board().blockBoard().blocks().letters();
        EXPECT_EQ(grid.letters().size(), 2 + 3 + 4);
        EXPECT_TRUE(recognise(grid, rules).names.empty());
    }
}

TEST(ChallengeBoard, TheLatestCatchStandsAtTheLeftAndItsSuccessorInItsPlace) {
    BegunChallenge challenge(Pro::STAGE_DATA_NUM);
    const QStringList first = challenge.pool().currentDispNames();
    using Row = std::map<double, QString>;
    EXPECT_EQ(challenge.samples(), (Row{{-160, first[0]}, {0, first[1]}, {160, first[2]}}));

    // The first catch changes three places into four. These are the waiting names at their new
    // places, before the caught one is replaced.
    Row expected{{-80, first[0]}, {80, first[2]}, {240, first[1]}};
    for (int score = 1; score <= 3; ++score) {
        challenge.player.catchUpTo(score);
        challenge.waitForCatchEnds();
        const QString caught = challenge.player.scene().getNameList().back();
        for (auto& [x, word] : expected) {
            // If the middle name is caught first, its place at 240 gets the newest name, and the
            // caught word goes to -240. A later catch overwrites the one before it there.
            word = word == caught ? challenge.pool().currentDispNames().back() : word;
        }
        expected[-240] = caught;
        EXPECT_EQ(challenge.samples(), expected);
    }
}

TEST(ChallengeBoard, TooFewClearedNamesGiveAGameThatEndsWhenAllAreCaught) {
    const std::pair<int, int> stagesAndNames[] = {{0, 0}, {1, 2}, {2, 4}};
    for (const auto& [stages, names] : stagesAndNames) {
        BegunChallenge challenge(stages);
        // Asks for one catch more than there are names, so the goal cannot be what stops the play.
        challenge.player.catchUpTo(names + 1);
        // Time left on the clock shows that the game ended for want of names.
        EXPECT_GT(challenge.player.scene().clock().remainingSeconds(), 0) << stages;
        challenge.player.waitForResult();
        EXPECT_EQ(challenge.game.saved().get(keys::challengeScores, 0), names);
    }
}

} // namespace
} // namespace tobuna::test
