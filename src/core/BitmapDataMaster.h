#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// The library's pictures for the screens, which build symbol names from stage data. Every caller of a name
/// gets the same picture, made once and kept for the whole run.
class BitmapDataMaster {
public:
    explicit BitmapDataMaster(Library& library) : library_(library) {}

    /// Null for a name that has no picture; a bitmap then draws nothing.
    PicturePtr getBmp(const QString& className) const { return library_.findPicture(className); }

private:
    Library& library_;
};

} // namespace tobuna
