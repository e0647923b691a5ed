/*
 * Shows a list of names as pictures in five reused slots. fillSlots puts the slots at their
 * resting places and assigns the pictures; animeCol shifts them left frame by frame and, after one
 * place, advances currentDispTop_ and fills them again.
 */
#include "challenge/AnimalCarousel.h"

#include "data_type/Pro.h"
#include "play/Sample.h"
#include "runtime/Stage.h"

namespace tobuna {
namespace {

constexpr double ANIME_MOVE_UNIT = Sample::SPACING;

} // namespace

AnimalCarousel::AnimalCarousel(const std::vector<MovieClip*>& slots, const BitmapDataMaster& pictures)
    : pictures_(pictures) {
    for (MovieClip* slot : slots) {
        slots_.push_back({slot, slot->child("base").emplaceChild<Bitmap>(nullptr, Bitmap::BOTTOM_CENTER)});
    }
}

void AnimalCarousel::setNames(QStringList names) {
    names_ = std::move(names);
    currentDispTop_ = 0;
    fillSlots();
}

void AnimalCarousel::animeCol() {
    if (names_.size() < SLOTS) {
        return;
    }
    // The count starts at 1, so 71 calls shift the slots and the 72nd refills them. The refill
    // makes the last small step itself: the second name now rests in the first slot, and no jump
    // shows.
    if (animeCnt_ == FRAMES_PER_PLACE) {
        currentDispTop_ = (currentDispTop_ + 1) % names_.size();
        fillSlots();
        return;
    }
    for (const Slot& slot : slots_) {
        slot.clip->x -= ANIME_MOVE_UNIT / FRAMES_PER_PLACE;
    }
    ++animeCnt_;
}

void AnimalCarousel::fillSlots() {
    animeCnt_ = 1;
    // The last slot waits beyond the right edge.
    const int inSight = std::min(static_cast<int>(names_.size()), SLOTS - 1);
    int index = 0;
    for (const Slot& slot : slots_) {
        slot.clip->visible = index < names_.size();
        if (slot.clip->visible) {
            // The list is read as a ring: of seven names with the top at 6, the second slot shows
            // name 0.
            const QString& word = names_.at((currentDispTop_ + index) % names_.size());
            slot.clip->x = Sample::placeInRow(Stage::WIDTH / 2.0, inSight, index);
            slot.bitmap->picture = pictures_.getBmp(WordTable::stemOf(word) + "_s");
            slot.bitmap->setScale(Pro::getSampleScale(word));
        }
        ++index;
    }
}

} // namespace tobuna
