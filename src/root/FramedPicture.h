#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// A picture in a photograph's frame, in the middle of the stage's width. It fades in once it is on the
/// stage.
class FramedPicture final : public MovieClip {
public:
    /// The picture is scaled to `height`, and its top edge lies at the y `top`.
    FramedPicture(Library& library, const PicturePtr& picture, double top, double height);
};

} // namespace tobuna
