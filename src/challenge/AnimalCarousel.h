#pragma once

#include "core/BitmapDataMaster.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Bitmap.h"

namespace tobuna {

/// The animals caught in a challenge, in the order caught. Up to four stand still in a centred row; five or
/// more pass from right to left without end, through five slots that are refilled each time they have moved
/// one place.
class AnimalCarousel {
public:
    static constexpr int SLOTS = 5;
    static constexpr int FRAMES_PER_PLACE = 72;

    /// Each of the slots has a child `base` for its picture, and must outlive the carousel.
    AnimalCarousel(const std::vector<MovieClip*>& slots, const BitmapDataMaster& pictures);

    void setNames(QStringList names);

    /// One frame of the movement.
    void animeCol();

private:
    struct Slot {
        MovieClip* clip;
        std::shared_ptr<Bitmap> bitmap;
    };

    void fillSlots();

    const BitmapDataMaster& pictures_;
    std::vector<Slot> slots_;
    QStringList names_;
    int animeCnt_ = 1;
    /// The name that the first slot shows.
    qsizetype currentDispTop_ = 0;
};

} // namespace tobuna
