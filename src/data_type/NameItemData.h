#pragma once

#include "data_type/PositionData.h"

#include <QStringList>

namespace tobuna {

/// One animal of a stage: its name, and how its figure stands on the collection field.
class NameItemData {
public:
    /// The value of getColDispDir() for a figure that is shown mirrored left to right.
    static constexpr int DISP_DIR_MIRRORED = 1;

    /// From a name line: name, x, y, animation type, facing. With fewer fields the four numbers are 0.
    explicit NameItemData(const QStringList& fields);

    const QString& getNameData() const { return nameData_; }
    /// In whole pixels.
    PositionData getColPosi() const { return colPosi_; }
    int getColAnimeType() const { return colAnimeType_; }
    int getColDispDir() const { return colDispDir_; }

private:
    QString nameData_;
    PositionData colPosi_;
    int colAnimeType_ = 0;
    int colDispDir_ = 0;
};

} // namespace tobuna
