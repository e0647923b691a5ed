/*
 * Turns a clip's JSON into a ClipDefinition, recursing through its children. A child is a picture,
 * box, text, referenced clip or inline clip; its reader fills the ChildDefinition and returns the
 * keys that this kind accepts. readChild() joins these with the common keys and refuses the rest,
 * so a misspelt key fails instead of being ignored. References go back to the Library, which
 * shares definitions between clips.
 */
#include "runtime/clip/ClipReader.h"

#include "runtime/Library.h"
#include "runtime/clip/TimelineReader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/picture/BoxPicture.h"
#include "runtime/picture/TextPicture.h"

namespace tobuna {
namespace {

// Applies only when a "stroke" is given without its width; the lip height below works likewise
// with "lip".
constexpr double DEFAULT_STROKE_WIDTH = 4;
constexpr double DEFAULT_LIP_HEIGHT = 10;

} // namespace

ClipDefinitionPtr ClipReader::read(const JsonNode& file, const QString& symbol) const {
    if (file["extends"].exists()) {
        // An extending file takes its whole content from the other clip, so frames or children of
        // its own are refused.
        file.allowOnly({"params", "size", "extends", "with"});
        // Copied because the library shares the original, which must keep its own symbol. The copy
        // still shares the nested clip definitions.
        auto clip = std::make_shared<ClipDefinition>(*referencedClip(file["extends"], file["with"]));
        clip->symbol = symbol;
        return clip;
    }
    file.allowOnly({"params", "size", "frames", "labels", "actions", "children"});
    return readClip(file, symbol);
}

ClipDefinitionPtr ClipReader::readClip(const JsonNode& node, const QString& symbol) const {
    auto clip = std::make_shared<ClipDefinition>();
    clip->symbol = symbol;
    // Built before the children, as each of them needs it to read its motion.
    const TimelineReader timeline(node, *clip);
    readChildren(node["children"], timeline, *clip);
    return clip;
}

ClipDefinitionPtr ClipReader::referencedClip(const JsonNode& symbol, const JsonNode& parameters) const {
    // Checked here so that the error names the place of the reference and not just the symbol.
    if (!library_.hasClip(symbol.string())) {
        symbol.fail("no clip \"" + symbol.string() + "\" in the library");
    }
    return library_.definition(symbol.string(), parameters.value().toObject());
}

void ClipReader::readChildren(const JsonNode& list, const TimelineReader& timeline,
                              ClipDefinition& clip) const {
    for (const JsonNode& node : list.elements()) {
        // Nested lists are flattened in place, so the children keep the order in which they are
        // written.
        if (node.value().isArray()) {
            readChildren(node, timeline, clip);
        } else if (!node.value().isObject()) {
            node.fail("expected a child");
        } else if (node["each"].exists()) {
            // The node is a template: three rows make three children, each with its row's values
            // as parameters.
            for (const JsonNode& row : node["each"].elements()) {
                clip.children.push_back(readChild(node.withParameters(row.value().toObject()), timeline));
            }
        } else {
            clip.children.push_back(readChild(node, timeline));
        }
    }
}

ChildDefinition ClipReader::readChild(const JsonNode& node, const TimelineReader& timeline) const {
    ChildDefinition child;
    child.name = node["name"].string({});
    child.mask = node["mask"].string({});
    // Must be set before readContent(), because readText() takes its default alignment from it.
    child.anchor = node["anchor"].exists() ? node["anchor"].point() : Bitmap::CENTER;
    // Read for every kind, but the key is accepted only on clips, since the other kinds do not
    // list it.
    child.inputEnabled = node["input"].boolean(true);
    if (node["tint"].exists()) {
        child.colorTransform = ColorTransform::flat(palette_.color(node["tint"]));
    }
    timeline.readMotion(node, child);
    // "each" is allowed because a child made from a row still carries the key of its template.
    node.allowOnly(readContent(node, child) + TimelineReader::motionKeys() +
                   QStringList{"name", "mask", "tint", "each"});
    return child;
}

// The first key that matches decides the kind. A node with both "picture" and "box" is read as a
// picture and then refused for its "box".
QStringList ClipReader::readContent(const JsonNode& node, ChildDefinition& child) const {
    if (node["picture"].exists()) {
        return readPicture(node, child);
    }
    if (node["box"].exists()) {
        return readBox(node, child);
    }
    if (node["text"].exists()) {
        return readText(node, child);
    }
    if (node["clip"].exists()) {
        child.clip = referencedClip(node["clip"], node["with"]);
        return {"clip", "with", "input"};
    }
    // Without any of the keys above, the node is itself a clip, with the child's name as its
    // symbol.
    child.clip = readClip(node, child.name);
    return {"frames", "labels", "actions", "children", "input"};
}

QStringList ClipReader::readPicture(const JsonNode& node, ChildDefinition& child) const {
    // An empty name shows nothing, which lets a parameter switch a picture off.
    if (const QString symbol = node["picture"].string(); !symbol.isEmpty()) {
        // findPicture() is used because it returns null, which lets the error point at this node.
        child.picture = library_.findPicture(symbol);
        if (!child.picture) {
            node["picture"].fail("no picture \"" + symbol + "\" in the library");
        }
        // A "width" of 50 for a picture 200 wide gives a scale of 0.25; without one the scale is
        // 1.
        child.pictureScale = node["width"].number(child.picture->width()) / child.picture->width();
    }
    return {"picture", "width", "anchor"};
}

QStringList ClipReader::readBox(const JsonNode& node, ChildDefinition& child) const {
    const QPointF size = node["box"].point();
    // The lip and stroke sizes fall back to 0 when their colour is not given, so a plain box
    // reserves nothing for them.
    const BoxStyle style{
        .fill = palette_.color(node["fill"], "none"),
        .radius = node["radius"].number(0),
        .lip = palette_.color(node["lip"], "none"),
        .lipHeight = node["lipHeight"].number(node["lip"].exists() ? DEFAULT_LIP_HEIGHT : 0),
        .stroke = palette_.color(node["stroke"], "none"),
        .strokeWidth = node["strokeWidth"].number(node["stroke"].exists() ? DEFAULT_STROKE_WIDTH : 0),
    };
    child.picture = std::make_shared<BoxPicture>(QSizeF(size.x(), size.y()), style);
    return {"box", "fill", "radius", "lip", "lipHeight", "stroke", "strokeWidth", "anchor"};
}

QStringList ClipReader::readText(const JsonNode& node, ChildDefinition& child) const {
    TextStyle style;
    if (node["font"].exists()) {
        style.typeface =
            node["font"].choice<Typeface>({{"round", Typeface::Round}, {"hand", Typeface::Hand}});
    }
    // Has no fallback, unlike the other numbers of the style.
    style.size = node["size"].number();
    style.color = palette_.color(node["color"], "ink");
    style.bold = node["bold"].number(0);
    style.outline = node["outline"].number(0);
    style.outlineColor = palette_.color(node["outlineColor"], "ink");
    style.letterSpacing = node["spacing"].number(0);
    style.lineHeight = node["lineHeight"].number(style.lineHeight);
    style.width = node["width"].number(0);
    // A text anchored at its right edge, x 1, is thus also aligned by 1 unless "align" says
    // otherwise.
    style.align = node["align"].number(child.anchor.x());

    child.text = node["text"].string();
    // Its presence marks the child as a text field; the picture alone would make it a bitmap.
    child.textStyle = style;
    child.picture = std::make_shared<TextPicture>(child.text, style);
    return {"text",         "font",    "size",       "color", "bold",  "outline",
            "outlineColor", "spacing", "lineHeight", "width", "align", "anchor"};
}

} // namespace tobuna
