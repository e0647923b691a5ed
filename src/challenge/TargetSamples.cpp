/*
 * Keeps the row of sample clips in step with the targets of the game. A target is first revealed
 * in its place; endCatch() then moves it to the left end and puts the next target's clip, or a
 * gap, where it stood. Every change ends in layOut(), which derives all positions from the order
 * of the row.
 */
#include "challenge/TargetSamples.h"

#include "challenge/rules/ChallengePool.h"
#include "data_type/Pro.h"
#include "play/Sample.h"
#include "runtime/Library.h"

#include <algorithm>

namespace tobuna {
namespace {

Sample& sampleIn(const MovieClip& holder) {
    return holder.child<Sample>("sample");
}

} // namespace

TargetSamples::TargetSamples(MovieClip& sampleField, const QStringList& targets) : field_(sampleField) {
    for (const QString& name : targets) {
        targets_.push_back(makeHolder(name));
    }
    // Fewer targets than places leave null holders, so the row keeps its full width and endCatch()
    // can rely on the places it swaps.
    targets_.resize(ChallengePool::MAX_TARGETS);
    layOut();
}

void TargetSamples::reveal(const QString& name) {
    MovieClip& holder = *placeOf(name);
    sampleIn(holder).showPicture();
    sampleIn(holder).plate().showLetters();
    holder.gotoAndPlay("hop");
}

void TargetSamples::endCatch(const QString& name, const std::optional<QString>& next) {
    if (lastCaught_) {
        lastCaught_->removeFromParent();
    } else {
        // When the row makes room for the catch, the middle target goes to the right end.
        std::swap(targets_[1], targets_[2]);
        field_.gotoAndStop("withCatch");
    }
    // Looked up only after the swap, because the reference is to a place and not to a clip. If B
    // is caught first in A, B, C and D follows, the swap gives A, C, B and the row ends as B, A,
    // C, D.
    Holder& place = placeOf(name);
    lastCaught_ = std::exchange(place, next ? makeHolder(*next) : nullptr);
    lastCaught_->gotoAndPlay("appear");
    if (place) {
        place->gotoAndPlay("appear");
    }
    layOut();
}

TargetSamples::Holder TargetSamples::makeHolder(const QString& name) {
    Holder holder = field_.library().clip("ChalleSample");
    holder->install<Sample>("sample", field_.library(), name, Pro::getSampleScale(name));
    field_.addChild(holder);
    return holder;
}

TargetSamples::Holder& TargetSamples::placeOf(const QString& name) {
    return *std::ranges::find_if(
        targets_, [&name](const Holder& holder) { return holder && sampleIn(*holder).word() == name; });
}

// Empty places are counted but not drawn, so the other samples do not close up around a gap.
void TargetSamples::layOut() const {
    std::vector<Holder> row = targets_;
    if (lastCaught_) {
        row.insert(row.begin(), lastCaught_);
    }
    const int count = static_cast<int>(row.size());
    for (int i = 0; i < count; ++i) {
        if (row[i]) {
            row[i]->x = Sample::placeInRow(0, count, i);
        }
    }
}

} // namespace tobuna
