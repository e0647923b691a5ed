/*
 * Turns the frames, labels, actions and motion in a clip's description into the definition that
 * MovieClip plays. The constructor reads the frame count, then the labels, then the actions,
 * because frame() checks against what the clip already holds. readMotion() afterwards gives a
 * child its fixed values in `placement` and its changing ones in `tracks`. The clip is held by
 * reference and must outlive the reader.
 */
#include "runtime/clip/TimelineReader.h"

#include <array>

namespace tobuna {
namespace {

// readMotion() walks this order, so "scale" is placed before "scaleX" and "scaleY", which can then
// override one axis.
constexpr std::array<std::pair<const char*, Property>, 7> NUMERIC_PROPERTIES{{
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::Scale},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
}};

QStringList numericPropertyNames() {
    QStringList names;
    for (const auto& entry : NUMERIC_PROPERTIES) {
        names.append(entry.first);
    }
    return names;
}

Easing readEasing(const JsonNode& node) {
    return node.choice<Easing>({{"linear", Easing::Linear},
                                {"in", Easing::In},
                                {"out", Easing::Out},
                                {"inOut", Easing::InOut},
                                {"back", Easing::Back},
                                {"hold", Easing::Hold}});
}

FrameAction readAction(const JsonNode& node) {
    using Verb = FrameAction::Verb;
    const QStringList words = node.string().split(' ');
    const auto verb = node.holding(words.first())
                          .choice<Verb>({{"stop", Verb::Stop},
                                         {"play", Verb::Play},
                                         {"sound", Verb::Sound},
                                         {"hide", Verb::Hide},
                                         {"show", Verb::Show},
                                         {"remove", Verb::Remove}});
    // Absent words give an empty subject and frame 0: "stop" has neither, while "play door 5" has
    // both.
    FrameAction action{verb, words.value(1), words.value(2).toInt()};
    if (verb == Verb::Play && action.frame < 1) {
        node.fail("expected \"play <child> <frame>\"");
    }
    return action;
}

} // namespace

TimelineReader::TimelineReader(const JsonNode& node, ClipDefinition& clip) : clip_(clip) {
    clip.frames = node["frames"].exists() ? node["frames"].integer() : 1;
    if (clip.frames < 1) {
        node["frames"].fail("a clip has at least one frame");
    }
    for (const QString& label : node["labels"].keys()) {
        clip.labels.insert(label, frame(node["labels"][label]));
    }
    for (const QString& key : node["actions"].keys()) {
        const JsonNode actions = node["actions"][key];
        for (const JsonNode& action : actions.elements()) {
            // Object keys are texts: "12" becomes frame 12, and one that is no number becomes 0,
            // which frame() refuses.
            clip.actions.emplace(frame(actions.holding(key.toInt())), readAction(action));
        }
    }
}

QStringList TimelineReader::motionKeys() {
    static const QStringList keys = numericPropertyNames() + QStringList{"visible", "keys", "shown"};
    return keys;
}

void TimelineReader::readMotion(const JsonNode& node, ChildDefinition& child) const {
    const JsonNode keys = node["keys"];
    if (keys.exists()) {
        keys.allowOnly(numericPropertyNames());
    }
    for (const auto& [name, property] : NUMERIC_PROPERTIES) {
        if (const JsonNode value = node[name]; value.exists()) {
            child.placement.emplace_back(property, value.number());
        }
        if (keys.exists() && keys[name].exists()) {
            child.tracks.push_back(track(keys[name], property));
        }
    }
    if (!node["visible"].boolean(true)) {
        child.placement.emplace_back(Property::Visible, 0);
    }
    // MovieClip applies tracks after the placement, so this one decides over "visible".
    if (node["shown"].exists()) {
        child.tracks.push_back(shownTrack(node["shown"]));
    }
}

int TimelineReader::frame(const JsonNode& node) const {
    // An unknown label gives 0, which the range check below refuses.
    const int number = node.value().isString() ? clip_.labels.value(node.string()) : node.integer();
    if (number < 1 || number > clip_.frames) {
        node.fail(QString("expected a label or a frame from 1 to %1").arg(clip_.frames));
    }
    return number;
}

Track TimelineReader::track(const JsonNode& node, Property property) const {
    Track result{property, {}};
    for (const JsonNode& key : node.elements()) {
        const auto parts = key.elements();
        if (parts.size() < 2 || parts.size() > 3) {
            key.fail("expected [frame, value] or [frame, value, easing]");
        }
        const Keyframe next{frame(parts[0]), parts[1].number(),
                            parts.size() == 3 ? readEasing(parts[2]) : Easing::Linear};
        // valueAt() takes the first later keyframe as the end of a segment, which needs rising
        // frames without repeats.
        if (!result.keys.empty() && next.frame <= result.keys.back().frame) {
            key.fail("keyframes must be in the order of their frames");
        }
        result.keys.push_back(next);
    }
    // valueAt() reads the first keyframe without asking whether there is one.
    if (result.keys.empty()) {
        node.fail("a track needs a keyframe");
    }
    return result;
}

Track TimelineReader::shownTrack(const JsonNode& node) const {
    // A single frame 3 counts as the range [3, 3].
    const auto range = node.value().isArray() ? node.elements() : std::vector{node, node};
    if (range.size() != 2 || frame(range[0]) > frame(range[1])) {
        node.fail("expected a frame or [first, last]");
    }
    // [2, 5] gives 0 at frame 0, 1 at frame 2 and 0 at frame 6. The key at 0 is needed because a
    // track holds its first value backwards, which would show the child from frame 1. The values
    // must not blend, since setProperty() shows a child for anything but 0.
    return {Property::Visible,
            {{0, 0}, {frame(range[0]), 1, Easing::Hold}, {frame(range[1]) + 1, 0, Easing::Hold}}};
}

} // namespace tobuna
