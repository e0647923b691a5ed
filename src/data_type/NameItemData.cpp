/*
 * Reads one animal's name and placement from the split fields of a line.
 */
#include "data_type/NameItemData.h"

#include "data_type/TextFields.h"

namespace tobuna {
namespace {

// The order is that of the columns, and the last entry, 5, is the number of fields required.
enum NameField { NAME_FIELD, X_FIELD, Y_FIELD, ANIME_FIELD, FACING_FIELD, NAME_FIELD_COUNT };

} // namespace

// value() gives an empty name when there are no fields.
NameItemData::NameItemData(const QStringList& fields) : nameData_(fields.value(NAME_FIELD)) {
    if (fields.size() < NAME_FIELD_COUNT) {
        return;
    }
    colPosi_.x = leadingInt(fields[X_FIELD]);
    colPosi_.y = leadingInt(fields[Y_FIELD]);
    colAnimeType_ = leadingInt(fields[ANIME_FIELD]);
    colDispDir_ = leadingInt(fields[FACING_FIELD]);
}

} // namespace tobuna
