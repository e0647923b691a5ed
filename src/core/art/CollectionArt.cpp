/*
 * Turns the collection field's symbol names into templates with parameters. A word's own clip
 * becomes FieldSecret or FieldAnimal with its stem, and an animal's ground becomes FieldPatch with
 * a patch looked up in the habitat table. Any other name gives nothing.
 */
#include "core/art/CollectionArt.h"

#include "core/art/SymbolWord.h"

namespace tobuna {
namespace {

struct Habitat {
    const char* patch;
    QStringView animals;
};

/// Every other animal stands on grass.
constexpr Habitat HABITATS[] = {
    {"PatchWater", u"あんこう いか いるか うなぎ うみうし えび きんぎょ くじら くまのみ くらげ くりおね さめ "
                   u"ざりがに しゃち たこ ふぐ まぐろ まんた らっこ"},
    {"PatchShallows", u"あひる かえる かば かぴばら かめ かも かわうそ つる とき びーばー ぺりかん わに"},
    {"PatchIce", u"あざらし せいうち となかい ぺんぎん"},
    {"PatchSand",
     u"いんぱら かに がぜる きりん こぶら さい しまうま ぞう だちょう ぬー ひとで らいおん らくだ"},
    {"PatchRock",
     u"あしか いぐあな うみねこ おおかみ かもしか こんどる たか ちんちら とかげ とど やぎ らま わし"},
    {"PatchSoil", u"あなぐま ありくい いのしし にわとり ねずみ はぶ ばいそん ぶた もぐら"},
    {"PatchLeaves", u"いんこ おうむ きつつき こあら こうもり てん ふくろう むささび もず ももんが りすざる"},
    {"PatchBranch", u"さる すずめ はと りす"},
    {"PatchCloud", u"かもめ つばめ はやぶさ"},
};

// Whole names are compared, not substrings: りす would otherwise match りすざる under PatchLeaves before
// its own entry under PatchBranch is reached.
const char* patchOf(const QString& animal) {
    for (const Habitat& habitat : HABITATS) {
        if (habitat.animals.split(u' ').contains(animal)) {
            return habitat.patch;
        }
    }
    return "PatchGrass";
}

} // namespace

// A "_bg" name also passes the first prefix test, with "_bg" left on its stem. It reaches the
// second test only because no word is found for that stem.
std::optional<DerivedSymbol> deriveCollectionArt(const QString& symbol) {
    if (const auto subject = SymbolWord::of(symbol, u"ColAnime_", {})) {
        return DerivedSymbol{subject->isSecret() ? "FieldSecret" : "FieldAnimal", {{"stem", subject->stem}}};
    }
    if (const auto subject = SymbolWord::of(symbol, u"ColAnime_", u"_bg"); subject && !subject->isSecret()) {
        return DerivedSymbol{"FieldPatch", {{"patch", patchOf(subject->word)}}};
    }
    return std::nullopt;
}

} // namespace tobuna
