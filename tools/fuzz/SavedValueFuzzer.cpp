// The input is a row of the saved data: its type tag, a line feed and its text. With no line feed the text is
// NULL.

#include "core/store/SavedData.h"
#include "core/store/ValueEncoding.h"
#include "fuzz/Fuzzer.h"

namespace tobuna::fuzz {
namespace {

void checkRoundTrip(const SavedValue& value) {
    const EncodedValue written = encodeValue(withWritableElements(value));
    // Nothing is escaped, so a carriage return at an element's end is read back as part of the separator.
    if (!written.value.value_or("").contains("\r\n")) {
        require(encodeValue(decodeValue(written)) == written, "what is written is read back");
    }
}

template <typename Integer>
void checkRange(const NumberKey<Integer>& key, Integer number) {
    require(number >= key.min && number <= key.max, "a number is in its key's range");
}

void checkRange(const BoolKey&, bool) {}

void checkRange(const ListKey& key, const std::vector<int>& list) {
    require(std::ssize(list) == key.length, "a list has its key's length");
    for (int index = 0; index < key.length; ++index) {
        require(list[index] >= key.firstRun(index) && list[index] <= key.max, "an element is in range");
    }
}

template <typename Key>
void checkTypedRead(const Key& key, const SavedValue& value) {
    SavedData::Values table{{key.name, value}};
    SavedData data(table);
    const auto read = data.get(key);
    checkRange(key, read);
    require(data.changes().empty(), "reading changes nothing");

    data.set(key, read);
    for (const SavedData::Change& change : data.changes()) {
        table[change.key] = decodeValue(change.encoded);
    }
    require(SavedData(table).get(key) == read, "the next run reads what this one saved");
}

void checkSavedRow(const QString& row) {
    const qsizetype tagEnd = row.indexOf(u'\n');
    const SavedValue value =
        decodeValue(tagEnd < 0 ? EncodedValue{row, std::nullopt}
                               : EncodedValue{row.first(tagEnd), row.sliced(tagEnd + 1)});
    checkRoundTrip(value);
    // One key of each kind.
    checkTypedRead(keys::ini, value);
    checkTypedRead(keys::soundNg, value);
    checkTypedRead(keys::curStageNo, value);
    checkTypedRead(keys::lastAppData, value);
    checkTypedRead(keys::challengeReleased, value);
    checkTypedRead(keys::stPageStats, value);
    checkTypedRead(keys::challengeScores, value);
}

} // namespace
} // namespace tobuna::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tobuna::fuzz::checkSavedRow(QString::fromUtf8(tobuna::fuzz::bytesOf(data, size)));
    return 0;
}
