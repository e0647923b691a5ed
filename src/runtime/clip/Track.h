#pragma once

#include "runtime/Easing.h"

#include <vector>

namespace tobuna {

class DisplayObject;

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Visible };

void setProperty(DisplayObject& object, Property property, double value);

struct Keyframe {
    int frame = 1;
    double value = 0;
    /// How the value gets here from the keyframe before.
    Easing easing = Easing::Linear;
};

/// One property of one child over a clip's frames. Before the first and after the last keyframe it holds.
struct Track {
    Property property = Property::X;
    /// At least one, in the order of their frames.
    std::vector<Keyframe> keys;

    double valueAt(int frame) const;
    bool scales() const;
};

} // namespace tobuna
