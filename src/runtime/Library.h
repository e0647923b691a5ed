#pragma once

#include "runtime/Signal.h"
#include "runtime/clip/ClipDefinition.h"
#include "runtime/clip/Palette.h"
#include "runtime/clip/Playheads.h"

#include <QSet>

#include <functional>

namespace tobuna {

class MovieClip;

/// A symbol that has no file of its own: a clip of the library with its parameters filled in.
struct DerivedSymbol {
    QString clip;
    QJsonObject parameters;
};

/// The shipped art by symbol name. A symbol is the name of an SVG or JSON file anywhere in the assets folder
/// (docs/clips.md), or a name that a derivation knows. Each is read when it is first asked for and then kept.
/// The library must outlive the clips and pictures that it has made.
class Library {
public:
    using Derivation = std::function<std::optional<DerivedSymbol>(const QString& symbol)>;

    /// Throws AssetError when the folder is missing or holds one name twice.
    explicit Library(const QString& assetsDir);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// A clip's frame has asked for the sound effect with this name.
    Signal<const QString&> onSoundCue;
    Playheads playheads;

    void addDerivation(Derivation derivation) { derivations_.push_back(std::move(derivation)); }

    /// A drawing, or frame 1 of a clip that has a "size"; null when the library has neither by this name.
    PicturePtr findPicture(const QString& symbol);
    /// As findPicture(), but throws AssetError.
    PicturePtr picture(const QString& symbol);

    bool hasClip(const QString& symbol) const { return resolve(symbol).has_value(); }
    /// A new instance. Throws AssetError when the clip is missing or malformed.
    std::shared_ptr<MovieClip> clip(const QString& symbol, const QJsonObject& parameters = {});
    ClipDefinitionPtr definition(const QString& symbol, const QJsonObject& parameters = {});

    /// The names of the files, in order; derived symbols are not among them.
    QStringList drawingSymbols() const;
    QStringList clipSymbols() const;

private:
    std::optional<DerivedSymbol> resolve(const QString& symbol) const;
    const JsonNode& clipFile(const QString& symbol);
    QJsonObject parametersOf(const DerivedSymbol& source);
    PicturePtr makePicture(const QString& symbol);

    Palette palette_;
    QHash<QString, QString> drawingPaths_;
    QHash<QString, QString> clipPaths_;
    std::vector<Derivation> derivations_;

    std::map<QString, JsonNode> clipFiles_;
    QHash<QString, PicturePtr> pictures_;
    QHash<QString, ClipDefinitionPtr> definitions_;
    /// The definitions that are being read, one inside the other.
    QSet<QString> reading_;
};

} // namespace tobuna
