/*
 * Finds a picture's kept rasters by shape and tint, and makes a missing one when asked. Both
 * lookups go through entriesOf, which ties rasters to a living picture, and stamp what they hand
 * out with the current frame. Making a raster sets grown_, which tells the next trim that there
 * may be something to drop. trim belongs at the end of a frame, since it advances the count that
 * the stamps are taken from.
 */
#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <cmath>

namespace tobuna {
namespace {

// Resampled by more than this, pixels look blurred or jagged even in motion.
constexpr double MOST_ENLARGEMENT = 1.4;
constexpr double MOST_REDUCTION = 2.2;

} // namespace

QTransform shapeOf(const QTransform& transform) {
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

double scaleOf(const QTransform& transform) {
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}

RasterCache::EntryPtr RasterCache::exact(const DrawItem& item, bool make) {
    const QTransform shape = shapeOf(item.state.transform);
    for (const EntryPtr& entry : entriesOf(item.picture)) {
        if (qFuzzyCompare(entry->shape, shape) && entry->colors == item.state.colors) {
            return used(entry);
        }
    }
    return make ? add(item, shape) : nullptr;
}

RasterCache::EntryPtr RasterCache::approximate(const DrawItem& item, bool make) {
    // The scale at rest is preferred: those pixels will be wanted anyway when the motion ends.
    const double shown = scaleOf(item.state.transform);
    // At a rest scale of 1, an item shown at 1.3 still asks for scale 1, while one shown at 1.5 is
    // past the limit of 1.4 and asks for 1.5.
    const double wanted = shown > item.state.restScale * MOST_ENLARGEMENT ? shown : item.state.restScale;
    for (const EntryPtr& entry : entriesOf(item.picture)) {
        const double scale = scaleOf(entry->shape);
        // Holds only when both axes are stretched alike and stay square to each other: a stretch
        // of 2 by 1 has determinant 2 against 4. Turned and mirrored pixels pass.
        const bool undistorted = qFuzzyCompare(std::abs(entry->shape.determinant()), scale * scale);
        // For a wanted scale of 1 this accepts kept scales from about 0.71 to 2.2.
        const bool nearEnough = scale * MOST_ENLARGEMENT >= wanted && scale <= wanted * MOST_REDUCTION;
        if (undistorted && nearEnough && entry->colors == item.state.colors) {
            return used(entry);
        }
    }
    return make ? add(item, QTransform::fromScale(wanted, wanted)) : nullptr;
}

void RasterCache::trim(std::int64_t budgetBytes) {
    ++frame_;
    // With no new raster the total cannot have grown, so the scan is skipped.
    if (!std::exchange(grown_, false)) {
        return;
    }
    std::erase_if(pictures_, [](const auto& kept) { return kept.second.picture.expired(); });

    std::int64_t bytes = 0;
    std::vector<Entry*> idle;
    for (const auto& [address, rasters] : pictures_) {
        for (const EntryPtr& entry : rasters.entries) {
            bytes += entry->raster.image.sizeInBytes();
            if (entry.use_count() == 1) {
                idle.push_back(entry.get());
            } else {
                // A holder may reuse its pointer for many frames without a lookup, so holding
                // counts as use.
                entry->lastUse = frame_;
            }
        }
    }
    if (bytes <= budgetBytes) {
        return;
    }
    std::sort(idle.begin(), idle.end(),
              [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > budgetBytes; ++oldest) {
        // The emptied image marks the entry for removal below. Held rasters count towards the
        // total but are not dropped, so it may stay over the budget.
        bytes -= std::exchange((*oldest)->raster.image, {}).sizeInBytes();
    }
    for (auto& [address, rasters] : pictures_) {
        std::erase_if(rasters.entries, [](const EntryPtr& entry) { return entry->raster.image.isNull(); });
    }
}

std::vector<RasterCache::EntryPtr>& RasterCache::entriesOf(const PicturePtr& picture) {
    // A first lookup makes a record with an empty weak pointer, which counts as expired and is
    // filled in below.
    PictureRasters& rasters = pictures_[picture.get()];
    // A new picture may lie at the address of one that is gone.
    if (rasters.picture.expired()) {
        rasters = {picture, {}};
    }
    return rasters.entries;
}

RasterCache::EntryPtr RasterCache::add(const DrawItem& item, const QTransform& shape) {
    grown_ = true;
    const ColorTransform& colors = item.state.colors;
    const auto entry = std::make_shared<Entry>(Entry{item.picture->rasterize(shape, colors), shape, colors});
    entriesOf(item.picture).push_back(entry);
    return used(entry);
}

RasterCache::EntryPtr RasterCache::used(const EntryPtr& entry) const {
    entry->lastUse = frame_;
    return entry;
}

} // namespace tobuna
