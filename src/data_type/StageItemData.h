#pragma once

#include "data_type/NameItemData.h"
#include "data_type/TextFields.h"

#include <optional>
#include <set>
#include <vector>

namespace tobuna {

/// One stage as its file gives it: the animals' names, the secret word and the starting grid.
///
///     line 1    theme, grid type, level
///     line 2    secret word or なし, x, y
///     line 3    number of names, 1 to 4
///     line 4-7  name, x, y, animation type, facing; padding after the last name
///     line 8-   the grid's rows: a letter, U+3000 for a blank block, nothing for an empty cell
///
/// Any rows make a record. A name count out of range or a missing name leaves it without names, and an
/// incomplete grid without a placement.
class StageItemData {
public:
    static constexpr int TEST_PAT_3X3 = 0;
    static constexpr int TEST_PAT_2X2 = 1;
    static constexpr int TEST_PAT_4X4 = 2;
    static constexpr int TEST_PAT_5X5 = 3;
    static constexpr int TEST_PAT_3X3a = 4;
    static constexpr int TEST_PAT_4X4a = 5;

    static constexpr int MAX_NAMES = 4;
    /// Counted from 0, whatever the number of names.
    static constexpr int FIRST_GRID_ROW = 7;

    explicit StageItemData(const TextRows& rows);

    const std::vector<NameItemData>& getItemList() const { return nameDatas_; }
    /// The names alone, in file order.
    const QStringList& getNames() const { return nameStringExistList_; }
    const QString& getTheme() const { return themeData_; }
    /// Every distinct letter of the names, in order of first appearance.
    const QString& getAllCharaList() const { return allCharaList_; }
    /// Every distinct last letter of the names, in order of first appearance.
    const QString& getEndCharaList() const { return endCharaList_; }
    int getStageLevel() const { return stageLevel_; }
    /// One of the TEST_PAT codes.
    int getTroutType() const { return troutType_; }
    int getNameLenMax() const { return nameLenMax_; }
    /// The distinct lengths of the names, in order of first appearance.
    const std::vector<int>& getNameLenList() const { return nameLenList_; }
    /// Not-a-number on a stage without a secret.
    PositionData getSecretPos() const { return secretPos_; }
    /// Empty on a stage without a secret. The secret word takes no part in the lists and tests of names.
    const QString& getSecretName() const { return secretName_; }
    /// The cell texts of the starting grid, top row first.
    const std::optional<TextRows>& getPlacement() const { return placement_; }

    bool isNameStr(const QString& text) const { return nameStringExistList_.contains(text); }
    bool isFirstChara(QChar letter) const { return startCharaList_.contains(letter); }

private:
    void readGrid(const QString& typeText, const TextRows& rows);
    void readSecret(const QStringList& fields);
    void addName(const NameItemData& item);

    std::vector<NameItemData> nameDatas_;
    QString themeData_;
    QString allCharaList_;
    QString endCharaList_;
    int stageLevel_ = 1;
    int troutType_ = TEST_PAT_3X3;
    std::set<QChar> startCharaList_;
    int nameLenMax_ = 0;
    std::vector<int> nameLenList_;
    QStringList nameStringExistList_;
    PositionData secretPos_;
    QString secretName_;
    std::optional<TextRows> placement_;
};

} // namespace tobuna
