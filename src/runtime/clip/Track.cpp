/*
 * Works out a property's value at a frame from the keyframes on either side, and writes such
 * values into display objects.
 */
#include "runtime/clip/Track.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace tobuna {

void setProperty(DisplayObject& object, Property property, double value) {
    switch (property) {
    case Property::X:
        object.x = value;
        break;
    case Property::Y:
        object.y = value;
        break;
    case Property::Scale:
        object.setScale(value);
        break;
    case Property::ScaleX:
        object.scaleX = value;
        break;
    case Property::ScaleY:
        object.scaleY = value;
        break;
    case Property::Rotation:
        object.rotation = value;
        break;
    case Property::Alpha:
        object.alpha = value;
        break;
    case Property::Visible:
        object.visible = value != 0;
        break;
    }
}

double Track::valueAt(int frame) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.frame > frame; });
    // The frame lies before the first keyframe, so there is nothing to blend from.
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    // Between keyframes at 1 and 11, frame 6 is 5 / 10 = 0.5 of the way; without the 1.0, integer
    // division would make that 0. The easing is that of the keyframe ahead.
    return ease(next->easing, last.value, next->value,
                1.0 * (frame - last.frame) / (next->frame - last.frame));
}

bool Track::scales() const {
    return property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY;
}

} // namespace tobuna
