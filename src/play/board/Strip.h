#pragma once

#include "play/board/WordRun.h"
#include "runtime/Library.h"

namespace tobuna {

/// The picture that lies over a word's cells and is as large as they are: its drawing and its letters on a
/// base. It costs nothing until it is shown. Null for a word that has no stem.
PicturePtr stripPicture(Library& library, const QString& word, StringDir dir);

/// A picture that is drawn for a rightward run, as it lies on a run of this direction. Null stays null.
PicturePtr laidAlong(const PicturePtr& rightward, StringDir dir);

} // namespace tobuna
