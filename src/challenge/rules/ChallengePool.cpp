/*
 * Decides which names a challenge game asks for and when they come back. The constructor draws the
 * first targets from a reserve holding the whole list. After each catch, endCatch() retires the
 * name, tops up a low reserve and draws a successor whose length depends on the name just caught.
 * Each draw moves a name out of the reserve and into both target lists.
 */
#include "challenge/rules/ChallengePool.h"

#include "core/MyUtil.h"
#include "data_type/Pro.h"

#include <algorithm>

namespace tobuna {
namespace {

/// The reserve is refilled when it holds no more names than this.
constexpr qsizetype LOW_RESERVE = 3;

/// Short and middling names take turns and a long one follows a long one, so the board stays about as full.
qsizetype lengthAfter(const QString& caught) {
    switch (caught.size()) {
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return caught.size();
    }
}

} // namespace

QStringList ChallengePool::clearedNames(const std::vector<StageItemData>& stages,
                                        const std::vector<int>& stageStatuses) {
    QStringList names;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // The statuses need an entry for every stage, since at() throws when one is missing.
        if (Pro::isCleared(stageStatuses.at(i))) {
            names += stages[i].getNames();
        }
    }
    return names;
}

ChallengePool::ChallengePool(QStringList nameList, Random& random)
    : random_(random), nameList_(std::move(nameList)), fullBodyNameChars_(nameList_) {
    qsizetype nameLenMax = 0;
    for (const QString& name : std::as_const(nameList_)) {
        startCharaList_.insert(name.front());
        nameLenMax = std::max(nameLenMax, name.size());
    }
    for (const qsizetype length : NAME_LENGTHS) {
        if (!fullBodyNameChars_.isEmpty()) {
            // The wanted length is capped at the longest name there is: if no name exceeds three
            // letters, the lengths asked for are 2, 3 and 3.
            drawTarget(std::min(length, nameLenMax));
        }
    }
}

std::optional<QString> ChallengePool::endCatch(const QString& name) {
    currentDispNames_.removeOne(name);
    // An empty reserve is not refilled, which is how a small pool comes to an end: three names are
    // all drawn at the start, so no catch brings a successor.
    if (fullBodyNameChars_.isEmpty()) {
        return std::nullopt;
    }
    if (fullBodyNameChars_.size() <= LOW_RESERVE) {
        refill(name);
    }
    return drawTarget(lengthAfter(name));
}

void ChallengePool::refill(const QString& justCaught) {
    for (const QString& name : std::as_const(nameList_)) {
        // The name just caught has already left the displayed names, so it is excluded separately
        // and cannot follow itself. Names whose catch is still being shown are kept out by the
        // last test.
        if (name != justCaught && !fullBodyNameChars_.contains(name) && !currentDispNames_.contains(name)) {
            fullBodyNameChars_.append(name);
        }
    }
}

QString ChallengePool::drawTarget(qsizetype wantedLength) {
    QStringList candidates = reserveOfLength(wantedLength);
    if (candidates.isEmpty()) {
        // With no name of the wanted length, the shortest length in the reserve is used, so a draw
        // from a filled reserve always succeeds.
        candidates = reserveOfLength(std::ranges::min(fullBodyNameChars_, {}, &QString::size).size());
    }
    QString name = candidates.at(MyUtil::xGetRandom(random_, 0, static_cast<int>(candidates.size()) - 1));
    fullBodyNameChars_.removeOne(name);
    currentDispNames_.append(name);
    nameStringExistList_.append(name);
    return name;
}

QStringList ChallengePool::reserveOfLength(qsizetype length) const {
    QStringList names = fullBodyNameChars_;
    names.removeIf([length](const QString& name) { return name.size() != length; });
    return names;
}

} // namespace tobuna
