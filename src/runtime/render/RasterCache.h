#pragma once

#include "runtime/picture/DrawItem.h"

#include <cstdint>
#include <unordered_map>

namespace tobuna {

/// Keeps the pixels of the pictures that have been drawn, one set for each scale, turn and tint. Pixels go
/// when their picture does, and those unused for longest go when the budget is passed.
class RasterCache {
public:
    struct Entry {
        Raster raster;
        /// What the pixels were made under; it has no translation.
        QTransform shape;
        ColorTransform colors;
        std::uint64_t lastUse = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    /// Pixels that show the item with no resampling; null when none are kept and `make` is false.
    EntryPtr exact(const DrawItem& item, bool make);

    /// Pixels that are near enough to resample for the item; null when none are kept and `make` is false.
    EntryPtr approximate(const DrawItem& item, bool make);

    /// Ends a frame. Pixels that a caller still holds are never dropped.
    void trim(std::int64_t budgetBytes);

private:
    struct PictureRasters {
        std::weak_ptr<const Picture> picture;
        std::vector<EntryPtr> entries;
    };

    std::vector<EntryPtr>& entriesOf(const PicturePtr& picture);
    EntryPtr add(const DrawItem& item, const QTransform& shape);
    EntryPtr used(const EntryPtr& entry) const;

    std::unordered_map<const Picture*, PictureRasters> pictures_;
    std::uint64_t frame_ = 0;
    bool grown_ = false;
};

/// The transform without its translation.
QTransform shapeOf(const QTransform& transform);

/// The most that the transform stretches either axis.
double scaleOf(const QTransform& transform);

} // namespace tobuna
