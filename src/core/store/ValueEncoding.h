#pragma once

#include "core/store/SavedValue.h"

// The text form of saved values. A scalar has the tag "P". A list is its elements, each followed by LF, and
// a row is its cells, each followed by TAB; nothing is escaped. An untyped list has the tag "A", or "AA" with
// rows. A typed list has "V", or "VV" with rows, and then I (signed), UI (unsigned), N (real), B or S (text).

namespace tobuna {

/// Blanks the elements of a list that have no text form: NaN and the text "undefined" become the empty
/// text, or 0 among reals.
SavedValue withWritableElements(SavedValue value);

EncodedValue encodeValue(const SavedValue& value);

/// Never fails: every text gives some value of the tag's kind, and an unknown tag gives `stored` back.
SavedValue decodeValue(const EncodedValue& stored);

} // namespace tobuna
