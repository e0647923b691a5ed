/*
 * Indexes the asset files by name at construction and turns them into pictures and clip
 * definitions on demand. A request looks in its cache first, then resolves the symbol to a file or
 * a derivation, fills in parameters and builds the result. Definitions nest, because ClipReader
 * calls back into definition() for the clips inside a clip; reading_ tracks that recursion. A clip
 * with a size can also serve as a picture, drawn through a new instance.
 */
#include "runtime/Library.h"

#include "runtime/AssetError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/picture/CompositePicture.h"
#include "runtime/picture/SvgPicture.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QScopeGuard>

namespace tobuna {
namespace {

QHash<QString, QString> pathsBySymbol(const QString& folder, const QString& pattern) {
    QHash<QString, QString> paths;
    QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        // Folders do not count towards the symbol, so files with equal base names in two
        // subfolders collide here.
        if (paths.contains(file.baseName())) {
            throw AssetError(file.filePath() + ": the same symbol as " + paths[file.baseName()]);
        }
        paths.insert(file.baseName(), file.filePath());
    }
    // A missing folder also ends up here, since iterating it finds nothing.
    if (paths.isEmpty()) {
        throw AssetError(folder + ": no " + pattern + " files");
    }
    return paths;
}

// Entries of `changes` win: {a: 1, b: 2} overlaid with {b: 3} gives {a: 1, b: 3}.
QJsonObject overlaid(QJsonObject base, const QJsonObject& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        base.insert(change.key(), *change);
    }
    return base;
}

QStringList sortedKeys(const QHash<QString, QString>& paths) {
    QStringList symbols = paths.keys();
    symbols.sort();
    return symbols;
}

} // namespace

Library::Library(const QString& assetsDir)
    : palette_(JsonNode::load(assetsDir + "/palette.json")), drawingPaths_(pathsBySymbol(assetsDir, "*.svg")),
      clipPaths_(pathsBySymbol(assetsDir + "/clips", "*.json")) {}

PicturePtr Library::findPicture(const QString& symbol) {
    if (PicturePtr kept = pictures_.value(symbol)) {
        return kept;
    }
    PicturePtr made = makePicture(symbol);
    // A miss is not remembered, so a derivation added later can still supply the symbol.
    if (made) {
        pictures_.insert(symbol, made);
    }
    return made;
}

PicturePtr Library::picture(const QString& symbol) {
    if (PicturePtr found = findPicture(symbol)) {
        return found;
    }
    throw AssetError("no picture \"" + symbol + "\" in the library");
}

std::shared_ptr<MovieClip> Library::clip(const QString& symbol, const QJsonObject& parameters) {
    return std::make_shared<MovieClip>(*this, definition(symbol, parameters));
}

ClipDefinitionPtr Library::definition(const QString& symbol, const QJsonObject& parameters) {
    // Each set of parameters gets its own definition. QJsonObject keeps its keys sorted, so the
    // order in which they were inserted does not change the key.
    const QString key =
        parameters.isEmpty() ? symbol : symbol + QJsonDocument(parameters).toJson(QJsonDocument::Compact);
    if (ClipDefinitionPtr kept = definitions_.value(key)) {
        return kept;
    }
    auto source = resolve(symbol);
    if (!source) {
        throw AssetError("no clip \"" + symbol + "\" in the library");
    }
    // The caller's parameters override those that a derivation has filled in.
    source->parameters = overlaid(source->parameters, parameters);
    // The same key turns up again before its reading is done only if the clip leads back to
    // itself, which would otherwise recurse without end.
    if (reading_.contains(key)) {
        clipFile(source->clip).fail("the clip contains itself");
    }
    reading_.insert(key);
    // Runs on a throw as well, or a second attempt at a malformed clip would be reported as
    // containing itself.
    const auto doneReading = qScopeGuard([&] { reading_.remove(key); });
    const JsonNode file = clipFile(source->clip).withParameters(parametersOf(*source));
    ClipDefinitionPtr made = ClipReader(*this, palette_).read(file, symbol);
    definitions_.insert(key, made);
    return made;
}

QStringList Library::drawingSymbols() const {
    return sortedKeys(drawingPaths_);
}

QStringList Library::clipSymbols() const {
    return sortedKeys(clipPaths_);
}

std::optional<DerivedSymbol> Library::resolve(const QString& symbol) const {
    // A file takes precedence over derivations; among those, the first to know the symbol decides.
    if (clipPaths_.contains(symbol)) {
        return DerivedSymbol{symbol, {}};
    }
    for (const Derivation& derive : derivations_) {
        if (auto derived = derive(symbol)) {
            return derived;
        }
    }
    return std::nullopt;
}

const JsonNode& Library::clipFile(const QString& symbol) {
    if (!clipFiles_.contains(symbol)) {
        if (!clipPaths_.contains(symbol)) {
            throw AssetError("no clip \"" + symbol + "\" in the library");
        }
        // References into a std::map survive later insertions, so a returned node stays valid
        // while nested clips load more files.
        clipFiles_.emplace(symbol, JsonNode::load(clipPaths_[symbol]));
    }
    return clipFiles_.at(symbol);
}

QJsonObject Library::parametersOf(const DerivedSymbol& source) {
    const JsonNode declared = clipFile(source.clip)["params"];
    // The clip's "params" both lists the names that may be passed and gives their defaults.
    declared.holding(source.parameters).allowOnly(declared.keys());
    return overlaid(declared.value().toObject(), source.parameters);
}

PicturePtr Library::makePicture(const QString& symbol) {
    if (drawingPaths_.contains(symbol)) {
        return std::make_shared<SvgPicture>(drawingPaths_[symbol]);
    }
    const auto source = resolve(symbol);
    if (!source || !clipFile(source->clip)["size"].exists()) {
        return nullptr;
    }
    // The size is read with the parameters filled in, so it may depend on them.
    const QPointF size = clipFile(source->clip)["size"].withParameters(parametersOf(*source)).point();
    return std::make_shared<CompositePicture>(QSizeF(size.x(), size.y()), [this, symbol] {
        DrawList layers;
        clip(symbol)->drawContent(layers, {});
        return layers;
    });
}

} // namespace tobuna
