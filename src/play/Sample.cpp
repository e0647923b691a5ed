/*
 * Looks up both drawings of a word by its stem, "_s" for the picture and "_s_u" for the
 * silhouette, so that showPicture() and showSilhouette() only have to switch the one bitmap
 * between them.
 */
#include "play/Sample.h"

#include "data_type/WordTable.h"
#include "runtime/Library.h"
#include "runtime/display/Backstage.h"

namespace tobuna {

Sample::Sample(Library& library, const QString& word, double scale)
    : word_(word), picture_(library.findPicture(WordTable::stemOf(word) + "_s")),
      silhouette_(library.findPicture(WordTable::stemOf(word) + "_s_u")),
      bitmap_(emplaceChild<Bitmap>(silhouette_, Bitmap::BOTTOM_CENTER)),
      plate_(emplaceChild<LetterPlate>(library, word)) {
    bitmap_->setScale(scale);
    const auto found = std::make_shared<Bitmap>(picture_);
    found->setScale(scale);
    emplaceChild<Backstage>()->add(found);
}

} // namespace tobuna
