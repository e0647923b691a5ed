/*
 * Keeps the saved values in two layers: the rows as the table holds them and, over them, what was
 * set in this run. Typed reads take the upper layer first and fit the value to its key, while
 * writes go to the upper layer alone. The store takes changes(), runs them and then calls
 * markSaved(), which brings the lower layer up to date.
 */
#include "core/store/SavedData.h"

#include "core/store/ValueEncoding.h"

#include <cmath>

namespace tobuna {

namespace {

/// Up to here a double holds every whole number.
constexpr double LARGEST_SAVED_NUMBER = 9007199254740992.0;

// Missing elements start as 0, and the clamp then lifts them to their first-run value; surplus
// ones are cut off. For stPageStats an empty list becomes a 1 and twelve 0s, and {0, 5} becomes
// two 1s and eleven 0s.
std::vector<int> fitToKey(const ListKey& key, std::vector<int> elements) {
    elements.resize(key.length);
    for (int index = 0; index < key.length; ++index) {
        elements[index] = std::clamp(elements[index], key.firstRun(index), key.max);
    }
    return elements;
}

bool isIndexOf(const ListKey& key, int index) {
    return index >= 0 && index < key.length;
}

} // namespace

bool SavedData::has(const BoolKey& key) const {
    return number(key.name).has_value();
}

bool SavedData::has(const ListKey& key) const {
    return std::holds_alternative<std::vector<int>>(value(key.name));
}

bool SavedData::get(const BoolKey& key) const {
    return number(key.name).value_or(0) != 0;
}

std::vector<int> SavedData::get(const ListKey& key) const {
    // The copy must stay in a local, because get_if points into it.
    const SavedValue held = value(key.name);
    const auto* elements = std::get_if<std::vector<int>>(&held);
    return fitToKey(key, elements ? *elements : std::vector<int>());
}

int SavedData::get(const ListKey& key, int index) const {
    return isIndexOf(key, index) ? get(key)[index] : 0;
}

void SavedData::set(const BoolKey& key, bool flag) {
    setValue(key.name, Scalar(flag));
}

void SavedData::set(const ListKey& key, std::vector<int> elements) {
    setValue(key.name, fitToKey(key, std::move(elements)));
}

void SavedData::set(const ListKey& key, int index, int element) {
    if (!isIndexOf(key, index)) {
        return;
    }
    // Starts from the fitted list, so setting one element stores a complete list even when there
    // was none before.
    std::vector<int> elements = get(key);
    elements[index] = element;
    set(key, std::move(elements));
}

SavedValue SavedData::value(const QString& name) const {
    // The order matters: a null set in this run is found first and returned, so a row awaiting
    // deletion reads as absent.
    for (const Values* values : {&assigned_, &dataLast_}) {
        if (const auto found = values->find(name); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

void SavedData::setValue(const QString& name, SavedValue value) {
    assigned_[name] = withWritableElements(std::move(value));
}

std::vector<SavedData::Change> SavedData::changes() const {
    std::vector<Change> changes;
    for (const auto& [key, current] : assigned_) {
        const auto saved = dataLast_.find(key);
        if (isNull(current)) {
            changes.push_back({Change::Kind::Delete, key, {}});
        } else if (saved == dataLast_.end()) {
            changes.push_back({Change::Kind::Insert, key, encodeValue(current)});
        } else if (!isSameValue(saved->second, current)) {
            // Not reached for a value set back to what the table holds, which needs no statement.
            changes.push_back({Change::Kind::Update, key, encodeValue(current)});
        }
    }
    return changes;
}

void SavedData::markSaved() {
    for (const auto& [key, current] : assigned_) {
        if (isNull(current)) {
            dataLast_.erase(key);
        } else {
            // `assigned_` keeps its entry, which now equals this one and so yields no further
            // change.
            dataLast_[key] = current;
        }
    }
}

std::optional<std::int64_t> SavedData::number(const QString& name) const {
    const SavedValue held = value(name);
    const auto* scalar = std::get_if<Scalar>(&held);
    const double real = scalar ? numericValue(*scalar) : NAN;
    if (std::isnan(real)) {
        return std::nullopt;
    }
    // The clamp comes before the cast, because casting a double too large for the integer is
    // undefined. The cast drops the fraction: 2.9 gives 2, and 0.5 read as a flag is false.
    return static_cast<std::int64_t>(std::clamp(real, -LARGEST_SAVED_NUMBER, LARGEST_SAVED_NUMBER));
}

} // namespace tobuna
