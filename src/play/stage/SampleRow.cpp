/*
 * Places a Sample for each name in a row and switches them between silhouette and picture.
 * sampleMCs_ keeps the order of the names. keepLettersShown() sets nameShowFlg_ for good, and from
 * then on clearMarks() brings back the silhouettes alone.
 */
#include "play/stage/SampleRow.h"

#include "data_type/Pro.h"

namespace tobuna {

SampleRow::SampleRow(MovieClip& sampleField, const QStringList& names) {
    constexpr double ROW_Y = 295;
    const double middle = sampleField.localBounds().width() / 2;
    const int count = static_cast<int>(names.size());
    for (int index = 0; index < count; ++index) {
        const QString& name = names[index];
        const auto sample =
            sampleField.emplaceChild<Sample>(sampleField.library(), name, Pro::getSampleScale(name));
        sample->setPosition({Sample::placeInRow(middle, count, index), ROW_Y});
        sampleMCs_.push_back(sample);
    }
}

void SampleRow::mark(const QString& name) {
    for (const auto& sample : sampleMCs_) {
        // The loop does not stop at a hit, so a name that stands twice is marked twice.
        if (sample->word() == name) {
            sample->showPicture();
            sample->plate().showLetters();
        }
    }
}

void SampleRow::clearMarks() {
    for (const auto& sample : sampleMCs_) {
        sample->showSilhouette();
        if (!nameShowFlg_) {
            sample->plate().hideLetters();
        }
    }
}

void SampleRow::keepLettersShown() {
    nameShowFlg_ = true;
    for (LetterPlate* plate : plates()) {
        plate->showLetters();
    }
}

std::vector<LetterPlate*> SampleRow::plates() const {
    std::vector<LetterPlate*> row;
    row.reserve(sampleMCs_.size());
    for (const auto& sample : sampleMCs_) {
        // The pointers do not own the plates, so they must not be kept longer than the row's
        // samples.
        row.push_back(&sample->plate());
    }
    return row;
}

} // namespace tobuna
