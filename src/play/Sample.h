#pragma once

#include "play/LetterPlate.h"
#include "runtime/display/Bitmap.h"

namespace tobuna {

/// A word as the child is asked for it: its picture stands on the origin and its letter plate hangs below.
/// It starts as a silhouette over blank cells. A word without a drawing shows its plate alone.
class Sample final : public Sprite {
public:
    /// How far apart the samples of a row stand.
    static constexpr double SPACING = 160;

    /// `scale` is the word's sample scale, or its secret sample scale.
    Sample(Library& library, const QString& word, double scale);

    /// The x of one of `count` samples in a row that is centred on `middle`.
    static double placeInRow(double middle, int count, int index) {
        return middle + SPACING * (index - (count - 1) / 2.0);
    }

    void showPicture() { bitmap_->picture = picture_; }
    void showSilhouette() { bitmap_->picture = silhouette_; }

    const QString& word() const { return word_; }
    Bitmap& bitmap() const { return *bitmap_; }
    LetterPlate& plate() const { return *plate_; }

private:
    QString word_;
    PicturePtr picture_;
    PicturePtr silhouette_;
    std::shared_ptr<Bitmap> bitmap_;
    std::shared_ptr<LetterPlate> plate_;
};

} // namespace tobuna
