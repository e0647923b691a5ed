/*
 * Tests the pool from which the challenge draws its target names, from the first choice to the
 * point where nothing is left. A catch has two halves: catchName() takes the target out of play
 * while it is still displayed, and endCatch() replaces it and returns the new name, if there is
 * one. The random source is seeded, and the expectations concern lengths, counts and membership
 * rather than particular names.
 */
#include "challenge/rules/ChallengePool.h"

#include "data_type/WordTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tobuna {
namespace {

QStringList namesIn(const char* spaced) {
    return QString(spaced).split(u' ', Qt::SkipEmptyParts);
}

std::vector<qsizetype> lengthsOf(const QStringList& names) {
    std::vector<qsizetype> lengths;
    std::ranges::transform(names, std::back_inserter(lengths), &QString::size);
    return lengths;
}

// `name` is a copy because callers pass an element of the pool's own list, which the catch
// changes.
std::optional<QString> catchWholly(ChallengePool& pool, QString name) {
    pool.catchName(name);
    return pool.endCatch(name);
}

TEST(ChallengePool, StartsWithOneTargetOfEachLengthOrTheNearestThereAre) {
    // Wanted are lengths 2, 3 and 4. Without a four-letter name a second three-letter one steps
    // in, and with fewer than three names all of them become targets.
    const std::pair<const char*, std::vector<qsizetype>> cases[] = {
        {"らいおん きりん いぬ ねこ こあら", {2, 3, 4}},
        {"きりん いぬ ねこ こあら", {2, 3, 3}},
        {"いぬ ねこ さる くま", {2, 2, 2}},
        {"らいおん きりん", {3, 4}},
        {"", {}},
    };
    for (const auto& [names, lengths] : cases) {
        Random random(1);
        const ChallengePool pool(namesIn(names), random);
        EXPECT_EQ(lengthsOf(pool.currentDispNames()), lengths) << names;
        EXPECT_EQ(pool.hasOpenName(), !lengths.empty()) << names;
    }
}

TEST(ChallengePool, OnlyUncaughtTargetsCount) {
    Random random(2);
    ChallengePool pool(WordTable::names(), random);
    const QString target = pool.currentDispNames().front();
    const QString waiting = pool.fullBodyNameChars().front();
    EXPECT_TRUE(pool.isNameStr(target));
    EXPECT_FALSE(pool.isNameStr(waiting));
    // A waiting name is no valid word yet, but its first letter is already accepted.
    EXPECT_TRUE(pool.isFirstChara(waiting.front()));
    EXPECT_FALSE(pool.isFirstChara(u'ん'));

    pool.catchName(target);
    EXPECT_FALSE(pool.isNameStr(target));
    EXPECT_TRUE(pool.currentDispNames().contains(target));
}

TEST(ChallengePool, TheNextLengthFollowsTheCaughtOneOrIsTheShortestLeft) {
    Random random(3);
    ChallengePool full(WordTable::names(), random);
    // Runs over a copy, since every catch changes the list of targets.
    for (const QString& name : QStringList(full.currentDispNames())) {
        catchWholly(full, name);
    }
    EXPECT_EQ(lengthsOf(full.currentDispNames()), (std::vector<qsizetype>{3, 2, 4}));

    ChallengePool oneLong(namesIn("らいおん きりん こあら うさぎ たぬき いぬ ねこ"), random);
    // The only four-letter name is gone, so the shortest length left, 2, comes next.
    EXPECT_EQ(catchWholly(oneLong, "らいおん")->size(), 2);
}

TEST(ChallengePool, RefillsAtThreeWithAllButTheTargetsAndTheNameJustCaught) {
    Random random(4);
    ChallengePool pool(namesIn("いぬ ねこ さる くま うし うま ぶた"), random);
    const QStringList first = pool.currentDispNames();
    catchWholly(pool, first[0]);
    // Three of the seven are targets and four wait; one of those has replaced the caught name.
    EXPECT_EQ(pool.fullBodyNameChars().size(), 3);

    pool.catchName(first[2]);
    catchWholly(pool, first[1]);
    const QStringList open = pool.fullBodyNameChars() + pool.nameStringExistList();
    // Seven names less first[1], just caught, and first[2], whose catch has not ended. first[0],
    // caught earlier, is back.
    EXPECT_EQ(open.size(), 5);
    EXPECT_TRUE(open.contains(first[0]));
    EXPECT_FALSE(open.contains(first[1]));
    EXPECT_FALSE(open.contains(first[2])) << "its catch is still being shown";
}

TEST(ChallengePool, ATinyPoolRunsOut) {
    Random random(5);
    ChallengePool pool(namesIn("いぬ ねこ きりん こあら"), random);
    // The one waiting name comes in here. The catches after it find no replacement, and the pool
    // stays open until the last target is caught.
    EXPECT_TRUE(catchWholly(pool, pool.currentDispNames().front()));
    for (int left = ChallengePool::MAX_TARGETS; left > 0; --left) {
        EXPECT_TRUE(pool.hasOpenName());
        EXPECT_FALSE(catchWholly(pool, pool.currentDispNames().front()));
    }
    EXPECT_FALSE(pool.hasOpenName());
}

} // namespace
} // namespace tobuna
