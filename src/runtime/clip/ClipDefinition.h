#pragma once

#include "runtime/clip/Track.h"
#include "runtime/picture/Picture.h"
#include "runtime/picture/TextStyle.h"

#include <QHash>

#include <map>
#include <optional>
#include <vector>

namespace tobuna {

struct ClipDefinition;
using ClipDefinitionPtr = std::shared_ptr<const ClipDefinition>;

/// What a clip does when its playhead arrives at a frame.
struct FrameAction {
    enum class Verb { Stop, Play, Sound, Hide, Show, Remove };

    Verb verb = Verb::Stop;
    /// The sound's name, or the path of the child that is meant; empty for the clip itself.
    QString subject;
    /// Where a Play starts.
    int frame = 1;
};

/// One child of a clip: a clip if `clip` is set, else a text field if `textStyle` is, else a bitmap.
struct ChildDefinition {
    QString name;
    std::vector<std::pair<Property, double>> placement;
    ColorTransform colorTransform;
    /// The name of the sibling that masks it.
    QString mask;
    std::vector<Track> tracks;

    ClipDefinitionPtr clip;
    bool inputEnabled = true;

    PicturePtr picture;
    QPointF anchor;
    double pictureScale = 1;

    QString text;
    std::optional<TextStyle> textStyle;
};

/// A clip as its file gives it (docs/clips.md), shared by all of its instances. Frames count from 1.
struct ClipDefinition {
    QString symbol;
    int frames = 1;
    QHash<QString, int> labels;
    std::vector<ChildDefinition> children;
    std::multimap<int, FrameAction> actions;
};

} // namespace tobuna
