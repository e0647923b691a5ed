#pragma once

#include "runtime/clip/ClipDefinition.h"
#include "runtime/clip/JsonNode.h"

namespace tobuna {

/// Reads the part of a clip's description that is about time. Throws AssetError for a frame out of range.
class TimelineReader {
public:
    /// Fills in the clip's frame count, labels and actions.
    TimelineReader(const JsonNode& node, ClipDefinition& clip);

    /// Fills in a child's placement and tracks.
    void readMotion(const JsonNode& node, ChildDefinition& child) const;

    /// The keys that readMotion() reads.
    static QStringList motionKeys();

private:
    int frame(const JsonNode& node) const;
    Track track(const JsonNode& node, Property property) const;
    Track shownTrack(const JsonNode& node) const;

    const ClipDefinition& clip_;
};

} // namespace tobuna
