#include "root/FramedPicture.h"

#include "runtime/Stage.h"
#include "runtime/display/Bitmap.h"

#include <QJsonArray>

namespace tobuna {
namespace {

/// How far the frame reaches beyond the picture, so that its round corners hide the picture's square ones.
constexpr double FRAME_OVERHANG = 3;

ClipDefinitionPtr frameAround(Library& library, QSizeF size) {
    const QJsonArray outer{size.width() + 2 * FRAME_OVERHANG, size.height() + 2 * FRAME_OVERHANG};
    return library.definition("FramedPicture", {{"outer", outer}});
}

} // namespace

FramedPicture::FramedPicture(Library& library, const PicturePtr& picture, double top, double height)
    : MovieClip(library, frameAround(library, picture->size() * (height / picture->height()))) {
    auto& bitmap = child<Bitmap>("card.picture");
    bitmap.picture = picture;
    bitmap.pictureScale = height / picture->height();
    setPosition({Stage::WIDTH / 2.0, top + height / 2});
}

} // namespace tobuna
