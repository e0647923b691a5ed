/*
 * Fills one stage record from rows that are already cut into fields. The constructor takes the
 * header, the grid, the secret and the names in turn, and a missing row or field reads as empty,
 * so short input leaves defaults or empty values instead of failing. The names are gathered as a
 * group first, and only a complete group reaches addName, which keeps the derived lists in step
 * with the names.
 */
#include "data_type/StageItemData.h"

#include <algorithm>
#include <array>

namespace tobuna {
namespace {

constexpr int HEADER_ROW = 0;
constexpr int SECRET_ROW = 1;
constexpr int COUNT_ROW = 2;
constexpr int FIRST_NAME_ROW = 3;
// With 3 + 4 == 7, a full set of names ends exactly where the grid begins.
static_assert(FIRST_NAME_ROW + StageItemData::MAX_NAMES == StageItemData::FIRST_GRID_ROW);

constexpr QStringView NO_SECRET = u"なし";

struct GridType {
    QStringView text;
    int code;
    /// 0 for a layout whose file carries no grid.
    int side;
};

constexpr std::array<GridType, 6> GRID_TYPES{{
    {u"3x3", StageItemData::TEST_PAT_3X3, 3},
    {u"2x2", StageItemData::TEST_PAT_2X2, 2},
    {u"4x4", StageItemData::TEST_PAT_4X4, 4},
    {u"5x5", StageItemData::TEST_PAT_5X5, 0},
    {u"3x3a", StageItemData::TEST_PAT_3X3a, 0},
    {u"4x4a", StageItemData::TEST_PAT_4X4a, 0},
}};

// The index must not be negative, as only the upper end is checked.
QStringList rowAt(const TextRows& rows, int index) {
    return index < std::ssize(rows) ? rows[index] : QStringList();
}

std::vector<NameItemData> readNames(const TextRows& rows) {
    const int count = leadingInt(rowAt(rows, COUNT_ROW).value(0));
    // A count of 5 would take row 7, the grid's first, for a name. A count of 0 or less passes
    // here and simply yields no names.
    if (count > StageItemData::MAX_NAMES) {
        return {};
    }
    std::vector<NameItemData> names;
    for (int i = 0; i < count; ++i) {
        // One nameless row discards the names read before it too.
        if (names.emplace_back(rowAt(rows, FIRST_NAME_ROW + i)).getNameData().isEmpty()) {
            return {};
        }
    }
    return names;
}

std::optional<TextRows> readPlacement(const TextRows& rows, int side) {
    TextRows placement;
    for (int y = 0; y < side; ++y) {
        const QStringList cells = rowAt(rows, StageItemData::FIRST_GRID_ROW + y);
        // For a 3x3 grid, rows 7 to 9 need at least three cells each; a fourth cell is cut off.
        if (cells.size() < side) {
            return std::nullopt;
        }
        placement.push_back(cells.first(side));
    }
    return placement;
}

void appendOnce(QString& letters, QChar letter) {
    if (!letters.contains(letter)) {
        letters += letter;
    }
}

} // namespace

StageItemData::StageItemData(const TextRows& rows) {
    const QStringList header = rowAt(rows, HEADER_ROW);
    themeData_ = header.value(0);
    readGrid(header.value(1), rows);
    // An empty field keeps level 1, while text without a leading number gives 0.
    if (!header.value(2).isEmpty()) {
        stageLevel_ = leadingInt(header[2]);
    }
    readSecret(rowAt(rows, SECRET_ROW));
    for (const NameItemData& item : readNames(rows)) {
        addName(item);
    }
}

void StageItemData::readGrid(const QString& typeText, const TextRows& rows) {
    const auto type = std::ranges::find(GRID_TYPES, QStringView(typeText), &GridType::text);
    if (type == GRID_TYPES.end()) {
        return;
    }
    // The code is stored before the grid is read, so it stands even when the placement turns out
    // incomplete. An unknown type text leaves the 3x3 default.
    troutType_ = type->code;
    if (type->side > 0) {
        placement_ = readPlacement(rows, type->side);
    }
}

void StageItemData::readSecret(const QStringList& fields) {
    if (fields.value(0) != NO_SECRET) {
        secretName_ = fields.value(0);
    }
    secretPos_ = {leadingReal(fields.value(1)), leadingReal(fields.value(2))};
}

// The name must not be empty, because front() and back() are taken from it; readNames lets no
// empty one through.
void StageItemData::addName(const NameItemData& item) {
    const QString& name = item.getNameData();
    const int length = static_cast<int>(name.size());
    nameDatas_.push_back(item);
    nameStringExistList_.append(name);
    startCharaList_.insert(name.front());
    if (std::ranges::count(nameLenList_, length) == 0) {
        nameLenList_.push_back(length);
    }
    nameLenMax_ = std::max(nameLenMax_, length);
    appendOnce(endCharaList_, name.back());
    for (const QChar letter : name) {
        appendOnce(allCharaList_, letter);
    }
}

} // namespace tobuna
