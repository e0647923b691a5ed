#pragma once

#include "runtime/clip/ClipDefinition.h"
#include "runtime/clip/Palette.h"

namespace tobuna {

class Library;
class TimelineReader;

/// Turns the description of a clip (docs/clips.md), its parameters already filled in, into a definition.
/// Throws AssetError at the first fault.
class ClipReader {
public:
    ClipReader(Library& library, const Palette& palette) : library_(library), palette_(palette) {}

    ClipDefinitionPtr read(const JsonNode& file, const QString& symbol) const;

private:
    ClipDefinitionPtr readClip(const JsonNode& node, const QString& symbol) const;
    ClipDefinitionPtr referencedClip(const JsonNode& symbol, const JsonNode& parameters) const;
    void readChildren(const JsonNode& list, const TimelineReader& timeline, ClipDefinition& clip) const;
    ChildDefinition readChild(const JsonNode& node, const TimelineReader& timeline) const;

    // Each fills in one kind of content and gives the keys that this kind knows.
    QStringList readContent(const JsonNode& node, ChildDefinition& child) const;
    QStringList readPicture(const JsonNode& node, ChildDefinition& child) const;
    QStringList readBox(const JsonNode& node, ChildDefinition& child) const;
    QStringList readText(const JsonNode& node, ChildDefinition& child) const;

    Library& library_;
    const Palette& palette_;
};

} // namespace tobuna
