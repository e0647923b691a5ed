/*
 * Holds the word lists as constant rows of string views and builds the Qt containers from them on
 * demand. Each container is a function-local static, made at the first call and then shared, so
 * the references handed out stay good until the program ends its statics. Words and stems are
 * looked up in one map that joins both lists, while the picture scales come from short tables of
 * exceptions with a usual share for the rest.
 */
#include "data_type/WordTable.h"

#include <algorithm>
#include <span>

namespace tobuna {
namespace {

// The views point into string literals, which live as long as the program, so the rows own
// nothing.
struct WordRow {
    QStringView word;
    QStringView stem;
};

// clang-format off
constexpr WordRow NAME_ROWS[] = {
    {u"あざらし", u"Azarashi"}, {u"あしか", u"Ashika"}, {u"あなぐま", u"Anaguma"}, {u"あひる", u"Ahiru"},
    {u"ありくい", u"Arikui"}, {u"あるぱか", u"Arupaka"}, {u"あんこう", u"Ankou"}, {u"いか", u"Ika"},
    {u"いぐあな", u"Iguana"}, {u"いたち", u"Itachi"}, {u"いぬ", u"Inu"}, {u"いのしし", u"Inoshishi"},
    {u"いるか", u"Iruka"}, {u"いんこ", u"Inko"}, {u"いんぱら", u"Inpara"}, {u"うさぎ", u"Usagi"},
    {u"うし", u"Ushi"}, {u"うずら", u"Uzura"}, {u"うなぎ", u"Unagi"}, {u"うま", u"Uma"},
    {u"うみうし", u"Umiushi"}, {u"うみねこ", u"Umineko"}, {u"えび", u"Ebi"}, {u"おうむ", u"Oumu"},
    {u"おおかみ", u"Ookami"}, {u"かえる", u"Kaeru"}, {u"かに", u"Kani"}, {u"かば", u"Kaba"},
    {u"かぴばら", u"Kapibara"}, {u"かめ", u"Kame"}, {u"かも", u"Kamo"}, {u"かもしか", u"Kamoshika"},
    {u"かもめ", u"Kamome"}, {u"かわうそ", u"Kawauso"}, {u"がぜる", u"Gazeru"}, {u"きつつき", u"Kitsutsuki"},
    {u"きつね", u"Kitsune"}, {u"きりん", u"Kirin"}, {u"きんぎょ", u"Kingyo"}, {u"くじゃく", u"Kujaku"},
    {u"くじら", u"Kujira"}, {u"くま", u"Kuma"}, {u"くまのみ", u"Kumanomi"}, {u"くらげ", u"Kurage"},
    {u"くりおね", u"Kurione"}, {u"こあら", u"Koara"}, {u"こうもり", u"Koumori"}, {u"ことどり", u"Kotodori"},
    {u"こぶら", u"Kobura"}, {u"こんどる", u"Kondoru"}, {u"ごりら", u"Gorira"}, {u"さい", u"Sai"},
    {u"さめ", u"Same"}, {u"さる", u"Saru"}, {u"ざりがに", u"Zarigani"}, {u"しか", u"Shika"},
    {u"しまうま", u"Shimauma"}, {u"しゃち", u"Shachi"}, {u"すかんく", u"Sukanku"}, {u"すずめ", u"Suzume"},
    {u"せいうち", u"Seiuchi"}, {u"ぞう", u"Zou"}, {u"たか", u"Taka"}, {u"たこ", u"Tako"},
    {u"たぬき", u"Tanuki"}, {u"だちょう", u"Dachou"}, {u"ちんちら", u"Chinchira"}, {u"つばめ", u"Tsubame"},
    {u"つる", u"Tsuru"}, {u"てん", u"Ten"}, {u"とかげ", u"Tokage"}, {u"とき", u"Toki"},
    {u"とど", u"Todo"}, {u"となかい", u"Tonakai"}, {u"とら", u"Tora"}, {u"にわとり", u"Niwatori"},
    {u"ぬー", u"Nu"}, {u"ねこ", u"Neko"}, {u"ねずみ", u"Nezumi"}, {u"はと", u"Hato"},
    {u"はぶ", u"Habu"}, {u"はやぶさ", u"Hayabusa"}, {u"ばいそん", u"Baison"}, {u"ばく", u"Baku"},
    {u"ぱんだ", u"Panda"}, {u"ひつじ", u"Hitsuji"}, {u"ひとで", u"Hitode"}, {u"ひよこ", u"Hiyoko"},
    {u"びーばー", u"Biba"}, {u"ふくろう", u"Fukurou"}, {u"ふぐ", u"Fugu"}, {u"ぶた", u"Buta"},
    {u"へび", u"Hebi"}, {u"へらじか", u"Herajika"}, {u"ぺりかん", u"Perikan"}, {u"ぺんぎん", u"Pengin"},
    {u"まぐろ", u"Maguro"}, {u"まんた", u"Manta"}, {u"むささび", u"Musasabi"}, {u"もぐら", u"Mogura"},
    {u"もず", u"Mozu"}, {u"ももんが", u"Momonga"}, {u"やぎ", u"Yagi"}, {u"らいおん", u"Raion"},
    {u"らくだ", u"Rakuda"}, {u"らっこ", u"Rakko"}, {u"らま", u"Rama"}, {u"りす", u"Risu"},
    {u"りすざる", u"Risuzaru"}, {u"ろば", u"Roba"}, {u"わし", u"Washi"}, {u"わに", u"Wani"},
};

// The order of these rows is the order that secrets() returns.
constexpr WordRow SECRET_ROWS[] = {
    {u"うめ", u"Ume"}, {u"きく", u"Kiku"}, {u"りんご", u"Ringo"}, {u"かき", u"Kaki"},
    {u"ねぎ", u"Negi"}, {u"はね", u"Hane"}, {u"つつじ", u"Tsutsuji"}, {u"たら", u"Tara"},
    {u"ちしゃ", u"Chisha"}, {u"つばき", u"Tsubaki"}, {u"いわし", u"Iwashi"}, {u"むぎ", u"Mugi"},
    {u"ます", u"Masu"}, {u"まめ", u"Mame"}, {u"すいか", u"Suika"}, {u"かえで", u"Kaede"},
    {u"さくら", u"Sakura"}, {u"ばら", u"Bara"}, {u"たい", u"Tai"}, {u"うに", u"Uni"},
    {u"ふよう", u"Fuyou"}, {u"ぱいん", u"Pain"}, {u"あら", u"Ara"}, {u"かぶ", u"Kabu"},
    {u"にら", u"Nira"}, {u"くえ", u"Kue"}, {u"あま", u"Ama"}, {u"うるし", u"Urushi"},
    {u"もも", u"Momo"}, {u"びわ", u"Biwa"}, {u"ぎんなん", u"Ginnan"}, {u"かし", u"Kashi"},
    {u"みかん", u"Mikan"}, {u"ささ", u"Sasa"}, {u"きり", u"Kiri"}, {u"なす", u"Nasu"},
    {u"うり", u"Uri"}, {u"しらぬい", u"Shiranui"}, {u"どんこ", u"Donko"}, {u"かりん", u"Karin"},
    {u"まりも", u"Marimo"}, {u"らん", u"Ran"}, {u"いちょう", u"Ichou"}, {u"ぐみ", u"Gumi"},
    {u"まつ", u"Matsu"}, {u"あさり", u"Asari"}, {u"もみじ", u"Momiji"}, {u"くり", u"Kuri"},
    {u"あさがお", u"Asagao"},
};
// clang-format on

/// A word whose picture is shown at another share of SAMPLE_SCALE than the rest of its kind.
struct SampleShare {
    // Must be spelled exactly as in the word rows: a misspelt entry matches nothing, and the word
    // quietly gets the usual share.
    QStringView word;
    // A factor on SAMPLE_SCALE, not the final scale: 0.6 here means 0.4 * 0.6 = 0.24.
    double share;
};

// Common to names and secrets, so a change here resizes the pictures of both.
constexpr double SAMPLE_SCALE = 0.4;
constexpr double USUAL_NAME_SHARE = 1;
// An ordinary secret is shown at 0.4 * 0.7 = 0.28, an ordinary name at 0.4 * 1 = 0.4.
constexpr double USUAL_SECRET_SHARE = 0.7;

// clang-format off
constexpr SampleShare NAME_SHARES[] = {
    {u"うみねこ", 0.7}, {u"ぺんぎん", 0.7}, {u"いぐあな", 0.7}, {u"はと", 0.7}, {u"ことどり", 0.7},
    {u"とき", 0.6}, {u"わし", 0.6}, {u"ももんが", 0.6}, {u"こんどる", 0.6}, {u"ふくろう", 0.6},
    {u"きつつき", 0.8}, {u"へび", 0.8}, {u"くりおね", 0.8},
};

// Kept apart from the shares of names because the usual value differs: 0.7 here, 1 there.
constexpr SampleShare SECRET_SHARES[] = {
    {u"つつじ", 0.6}, {u"かえで", 0.6}, {u"うるし", 0.6}, {u"ぱいん", 0.4},
};
// clang-format on

QStringList wordsOf(std::span<const WordRow> rows) {
    // Keeps the order of the rows, so moving a row in a table changes the list that callers see.
    QStringList words;
    for (const WordRow& row : rows) {
        words.append(row.word.toString());
    }
    return words;
}

std::map<QString, QString> stemsOf(std::initializer_list<std::span<const WordRow>> tables) {
    std::map<QString, QString> stems;
    for (const auto rows : tables) {
        for (const WordRow& row : rows) {
            // emplace does not overwrite, so if a word stood in both tables, the stem from the
            // earlier one would stay.
            stems.emplace(row.word.toString(), row.stem.toString());
        }
    }
    return stems;
}

// Does not check that the word exists: an unknown or empty one gets the usual share like any word
// without an exception.
double scaleOf(QStringView word, std::span<const SampleShare> exceptions, double usualShare) {
    const auto found = std::ranges::find(exceptions, word, &SampleShare::word);
    return SAMPLE_SCALE * (found == exceptions.end() ? usualShare : found->share);
}

} // namespace

const QStringList& WordTable::names() {
    static const QStringList NAMES = wordsOf(NAME_ROWS);
    return NAMES;
}

const QStringList& WordTable::secrets() {
    static const QStringList SECRETS = wordsOf(SECRET_ROWS);
    return SECRETS;
}

const std::map<QString, QString>& WordTable::stems() {
    // The names come first and so take precedence over the secrets in stemsOf.
    static const auto STEMS = stemsOf({NAME_ROWS, SECRET_ROWS});
    return STEMS;
}

QString WordTable::stemOf(const QString& word) {
    // find leaves the shared map as it is; an unknown word adds no entry.
    const auto found = stems().find(word);
    return found == stems().end() ? QString() : found->second;
}

// The map is keyed by word, so a stem takes a scan through the entries. It compares exactly, case
// included: "Inu" gives いぬ, but "inu" gives an empty string. If two words had the same stem, the
// one that sorts first would be returned.
QString WordTable::wordOf(const QString& stem) {
    const auto found = std::ranges::find_if(stems(), [&](const auto& row) { return row.second == stem; });
    return found == stems().end() ? QString() : found->first;
}

// はと is an exception and gives 0.4 * 0.7 = 0.28; いぬ is not and gives 0.4.
double WordTable::sampleScale(const QString& name) {
    return scaleOf(name, NAME_SHARES, USUAL_NAME_SHARE);
}

// ぱいん gives 0.4 * 0.4 = 0.16, and うめ, which has no entry, 0.4 * 0.7 = 0.28.
double WordTable::secSampleScale(const QString& secret) {
    return scaleOf(secret, SECRET_SHARES, USUAL_SECRET_SHARE);
}

} // namespace tobuna
