#pragma once

#include "data_type/StageItemData.h"
#include "platform/Random.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace tobuna {

/// The names of one challenge game, and which of them are asked for. A name waits in the reserve, is drawn
/// as a target, is caught, stays a target until its catch has been shown, and returns to the reserve when
/// that runs low. A pool of any size gives a game: with few names there are fewer targets, and they run out.
class ChallengePool {
public:
    static constexpr int MAX_TARGETS = 3;
    /// The lengths that names have, in the order in which the board tries them.
    static constexpr std::array NAME_LENGTHS{2, 3, 4};

    /// The names of the cleared stages, in stage order. `stageStatuses` has one entry for each stage.
    static QStringList clearedNames(const std::vector<StageItemData>& stages,
                                    const std::vector<int>& stageStatuses);

    /// Draws the starting targets. `random` must outlive the pool.
    ChallengePool(QStringList nameList, Random& random);

    /// The targets in the order drawn, with those whose catch has not ended yet.
    const QStringList& currentDispNames() const { return currentDispNames_; }
    /// The targets not yet caught. The board holds exactly their letters.
    const QStringList& nameStringExistList() const { return nameStringExistList_; }
    /// The reserve.
    const QStringList& fullBodyNameChars() const { return fullBodyNameChars_; }

    bool isNameStr(const QString& text) const { return nameStringExistList_.contains(text); }
    bool isFirstChara(QChar letter) const { return startCharaList_.contains(letter); }
    /// Whether anything is left to catch, now or later.
    bool hasOpenName() const { return !nameStringExistList_.isEmpty() || !fullBodyNameChars_.isEmpty(); }

    /// The target stops counting.
    void catchName(const QString& name) { nameStringExistList_.removeOne(name); }
    /// Retires a caught target and gives the one that follows it; none once the reserve is empty.
    std::optional<QString> endCatch(const QString& name);

private:
    void refill(const QString& justCaught);
    /// The reserve must not be empty.
    QString drawTarget(qsizetype wantedLength);
    QStringList reserveOfLength(qsizetype length) const;

    Random& random_;
    QStringList nameList_;
    std::set<QChar> startCharaList_;
    QStringList currentDispNames_;
    QStringList nameStringExistList_;
    QStringList fullBodyNameChars_;
};

} // namespace tobuna
