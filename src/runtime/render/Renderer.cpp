/*
 * Flattens the display tree into a list, matches it by source with what is already on the canvas,
 * and repaints only the rectangles that differ. update decides what changed and place chooses the
 * pixels for an item: sharp ones, resampled ones, or none for a picture painted directly.
 * Resampled items keep render from returning early, so a still screen is sharpened on a later
 * call. prepare fills the same cache between frames and relies on the view, canvas and placed
 * items that render left behind.
 */
#include "runtime/render/Renderer.h"

#include "runtime/render/Viewport.h"

#include <QDeadlineTimer>
#include <QPainter>

#include <algorithm>
#include <unordered_set>

namespace tobuna {
namespace {

/// The kept pixels may fill this many canvases: enough for two scenes and their pop-ups.
constexpr int RASTER_BUDGET_CANVASES = 10;
/// A picture larger than this many canvases is painted directly each time instead of being kept.
constexpr int LARGEST_KEPT_CANVASES = 3;
/// Seen only at launch, until the curtain has closed for the first time.
constexpr QColor BARE_CANVAS(0xbf, 0xe9, 0xfb);

QPoint originOf(const DrawItem& item) {
    // Kept pixels have no translation, so the item's own is rounded to a whole pixel and they can
    // be copied without resampling.
    return item.state.transform.map(QPointF()).toPoint();
}

bool isPlainRectangle(const DrawItem& item) {
    return item.picture->solidColor() && !item.state.transform.isRotating();
}

bool isOpaqueRectangle(const DrawItem& item) {
    return isPlainRectangle(item) && item.state.alpha >= 1 && item.picture->solidColor()->alphaF() == 1;
}

/// Each edge goes to its nearest pixel, so that neighbours meet with no gap.
QRect roundedEdges(const QRectF& rect) {
    // A QRect includes its last pixel, hence the subtraction. With a shared edge at 10.4, the left
    // neighbour ends at pixel 9 and the right one starts at 10.
    return {rect.topLeft().toPoint(), rect.bottomRight().toPoint() - QPoint(1, 1)};
}

} // namespace

Damage Renderer::render(const DisplayObject& root, const QRectF& area, QSize pixels) {
    const bool resized = canvas_.size() != pixels;
    if (resized) {
        canvas_ = QImage(pixels, QImage::Format_RGB32);
        // The placed rectangles belong to the old canvas. With the list empty, every item is
        // placed as new.
        placed_.clear();
        cache_ = {};
    }
    view_ = showAll(area, pixels);
    DrawList items;
    items.reserve(items_.size());
    root.draw(items, {.transform = view_, .restScale = view_.m11()});
    // An equal list is not enough: a resampled item may have come to rest, and place must run
    // again to give it sharp pixels.
    if (!resized && items == items_ && std::ranges::none_of(placed_, &Placed::resampled)) {
        return {};
    }
    items_ = std::move(items);
    prepared_ = false;

    Damage damage = update();
    // The new canvas has undefined contents, so parts that no item touches need painting too.
    if (resized) {
        damage.add(canvas_.rect());
    }
    if (!damage.rects().empty()) {
        QPainter painter(&canvas_);
        for (const QRect& rect : damage.rects()) {
            paint(painter, rect);
        }
    }
    // Trimming comes after update, when placed_ holds this frame's rasters and has let go of those
    // it replaced.
    cache_.trim(rasterBudget());
    return damage;
}

void Renderer::prepare(const DisplayObject& root, std::chrono::milliseconds spare) {
    // Set in advance and taken back below if time runs out, so that the next call goes on with
    // what is missing.
    if (std::exchange(prepared_, true)) {
        return;
    }
    const QDeadlineTimer deadline(spare, Qt::PreciseTimer);
    DrawList items;
    // Resting items that are still blurred go first, ahead of hidden ones, while there is time
    // left.
    for (const Placed& placed : placed_) {
        if (placed.resampled && placed.settled) {
            items.push_back(placed.item);
        }
    }
    root.draw(items, {.transform = view_, .foresight = true});

    // Beyond the budget, each picture would only push out another.
    std::unordered_set<RasterCache::EntryPtr> wanted;
    std::int64_t room = rasterBudget();
    for (auto item = items.begin(); item != items.end() && room > 0 && prepared_; ++item) {
        if (!isWorthKeeping(*item)) {
            continue;
        }
        // The deadline is checked before a picture is begun, not during it. After it has passed,
        // kept pixels are still found, and the first missing picture ends the loop.
        const RasterCache::EntryPtr entry = cache_.exact(*item, !deadline.hasExpired());
        if (!entry) {
            prepared_ = false;
        } else if (wanted.insert(entry).second) {
            // Items that share a raster use up its room only once.
            room -= entry->raster.image.sizeInBytes();
        }
    }
    // The set still holds its rasters here, so this trim cannot drop what was just prepared.
    cache_.trim(rasterBudget());
}

bool Renderer::isWorthKeeping(const DrawItem& item) const {
    const QRectF extent = item.state.transform.mapRect(item.picture->paintBounds());
    // The leading 1.0 makes the product a double, which avoids integer overflow. On a canvas of
    // 1000 by 500 the limit is 1.5 million pixels.
    return !item.picture->solidColor() && !extent.isEmpty() &&
           extent.width() * extent.height() <=
               1.0 * LARGEST_KEPT_CANVASES * canvas_.width() * canvas_.height();
}

std::int64_t Renderer::rasterBudget() const {
    return RASTER_BUDGET_CANVASES * canvas_.sizeInBytes();
}

Damage Renderer::update() {
    // Starts with the old items and loses those found unchanged. A moved item stays in, so both
    // its old and its new place are damaged.
    std::unordered_map<const void*, const Placed*> gone;
    for (const Placed& placed : placed_) {
        gone.emplace(placed.item.source, &placed);
    }
    Damage damage;
    std::vector<Placed> next;
    next.reserve(placed_.size());
    // Positions in placed_ stand for the old stacking order. If A, B, C becomes B, A, C, then B
    // matches and raises the mark, A lies below the mark and is redrawn, and C matches again.
    const Placed* topmostUnchanged = placed_.data();
    for (const DrawItem& item : items_) {
        const auto found = gone.find(item.source);
        const Placed* before = found == gone.end() ? nullptr : found->second;
        auto placed = place(item, before);
        if (!placed) {
            // If it was on the canvas before, it is still in `gone`, and its old place gets
            // repainted.
            continue;
        }
        // An item that used to lie under one that it now covers has changed too.
        if (before && before->looksLike(*placed) && before >= topmostUnchanged) {
            topmostUnchanged = before;
            gone.erase(found);
        } else {
            damage.add(placed->pixels);
        }
        next.push_back(std::move(*placed));
    }
    for (const auto& [source, placed] : gone) {
        damage.add(placed->pixels);
    }
    // The pointers used above point into placed_, so it may be replaced only now.
    placed_ = std::move(next);
    return damage;
}

std::optional<Renderer::Placed> Renderer::place(const DrawItem& item, const Placed* before) {
    if (before && !before->resampled && before->item == item) {
        return *before;
    }
    const DrawState& state = item.state;
    const QRectF extent = state.transform.mapRect(item.picture->paintBounds());
    const QRect window = state.clip ? roundedEdges(*state.clip) & canvas_.rect() : canvas_.rect();
    // A plain rectangle covers exactly the pixels it fills, which paint relies on when it looks
    // for a cover. Other pictures get a margin, since rounding their origin can push pixels past
    // the exact bounds.
    Placed placed{.pixels =
                      window & (isPlainRectangle(item) ? roundedEdges(extent)
                                                       : extent.toAlignedRect().adjusted(-2, -2, 2, 2))};
    if (extent.isEmpty() || placed.pixels.isEmpty()) {
        return std::nullopt;
    }
    if (isWorthKeeping(item)) {
        // Sharp pixels are worth making only for a shape that will last longer than this frame, and the frame
        // waits for them only when there are no others.
        placed.settled = before ? shapeOf(before->item.state.transform) == shapeOf(state.transform)
                                : qFuzzyCompare(scaleOf(state.transform), state.restScale);
        // Pixels that are near enough stop a sharp set from being made here. The item is then
        // marked as resampled, and prepare can sharpen it once it has settled.
        placed.kept = cache_.exact(item, placed.settled && !cache_.approximate(item, false));
        if (!placed.kept) {
            placed.kept = cache_.approximate(item, true);
            placed.resampled = true;
        }
    }
    placed.item = item;
    return placed;
}

void Renderer::paint(QPainter& painter, const QRect& rect) const {
    // Searches from the top down for an opaque rectangle that fills the whole area. Whatever lies
    // beneath it cannot show and is skipped.
    const auto cover = std::find_if(placed_.rbegin(), placed_.rend(), [&](const Placed& placed) {
        return placed.pixels.contains(rect) && isOpaqueRectangle(placed.item);
    });
    const bool covered = cover != placed_.rend();
    if (!covered) {
        painter.fillRect(rect, BARE_CANVAS);
    }
    // The base of a reverse iterator lies one past its element, so stepping back gives the cover
    // itself.
    std::for_each(covered ? std::prev(cover.base()) : placed_.begin(), placed_.end(),
                  [&](const Placed& placed) {
                      if (placed.pixels.intersects(rect)) {
                          paint(painter, placed, placed.pixels & rect);
                      }
                  });
}

void Renderer::paint(QPainter& painter, const Placed& placed, const QRect& rect) {
    const DrawItem& item = placed.item;
    painter.save();
    painter.setOpacity(std::min(item.state.alpha, 1.0));
    if (isPlainRectangle(item)) {
        painter.fillRect(rect, item.state.colors.applied(*item.picture->solidColor()));
    } else if (!placed.kept) {
        painter.setClipRect(rect);
        painter.setRenderHint(QPainter::Antialiasing);
        item.paint(painter);
    } else if (placed.resampled) {
        painter.setClipRect(rect);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Undoes the scale and turn the pixels were made with, then applies the item's own: pixels
        // made at 2 and shown at 3 are enlarged by 1.5.
        painter.setTransform(placed.kept->shape.inverted() * item.state.transform);
        painter.drawImage(placed.kept->raster.offset, placed.kept->raster.image);
    } else {
        const Raster& raster = placed.kept->raster;
        const QPoint corner = originOf(item) + raster.offset;
        // The area in the image's own coordinates, cut to the image because the margin around an
        // item reaches beyond it.
        const QRect part = rect.translated(-corner) & raster.image.rect();
        if (!part.isEmpty()) {
            painter.drawImage(corner + part.topLeft(), raster.image, part);
        }
    }
    painter.restore();
}

} // namespace tobuna
