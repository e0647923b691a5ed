#pragma once

#include "core/store/Keys.h"
#include "core/store/SavedValue.h"

#include <algorithm>
#include <map>
#include <type_traits>

namespace tobuna {

/// The record of everything that survives a restart, in memory. It is read and written through the typed
/// keys of Keys.h, and whatever the file held, a reader gets a value that is valid for its key: a number in
/// range, a list of the right length. Reading never changes what is stored, so a value that is not
/// understood stays in the file as it is until the game has something of its own to put there.
class SavedData {
public:
    using Values = std::map<QString, SavedValue>;

    /// One statement that the table needs in order to catch up with the record.
    struct Change {
        enum class Kind { Insert, Update, Delete };
        Kind kind;
        QString key;
        EncodedValue encoded;
    };

    /// Starts from the rows that the table holds.
    explicit SavedData(Values stored = {}) : dataLast_(std::move(stored)) {}

    /// Whether the key holds a value of its own kind.
    template <typename Integer>
    bool has(const NumberKey<Integer>& key) const {
        return number(key.name).has_value();
    }
    bool has(const BoolKey& key) const;
    bool has(const ListKey& key) const;

    template <typename Integer>
    Integer get(const NumberKey<Integer>& key) const {
        const std::optional<std::int64_t> held = number(key.name);
        return held ? withinRange(key, *held) : key.absent;
    }
    bool get(const BoolKey& key) const;
    /// Always `key.length` elements; those that are missing have their first-run values.
    std::vector<int> get(const ListKey& key) const;
    /// The index counts from 0. Outside the list, 0.
    int get(const ListKey& key, int index) const;

    /// Values are made valid for their keys as they are when read.
    template <typename Integer>
    void set(const NumberKey<Integer>& key, std::int64_t number) {
        setValue(key.name, Scalar(static_cast<double>(withinRange(key, number))));
    }
    void set(const BoolKey& key, bool flag);
    void set(const ListKey& key, std::vector<int> elements);
    /// Outside the list, does nothing.
    void set(const ListKey& key, int index, int element);

    /// Gives its first-run value to each of the keys that is absent, and leaves the others alone, so that
    /// losing one key never costs its companions. Says whether there is anything new to flush.
    template <typename... Keys>
    bool create(const Keys&... key) {
        return (int{createIfAbsent(key)} + ...) > 0;
    }

    /// The unchecked value under any name; null when there is none.
    SavedValue value(const QString& name) const;
    /// Puts an unchecked value under any name. Null deletes the row.
    void setValue(const QString& name, SavedValue value);

    /// What has been set and differs from the table.
    std::vector<Change> changes() const;
    /// Notes that changes() have reached the table.
    void markSaved();

private:
    std::optional<std::int64_t> number(const QString& name) const;

    template <typename Integer>
    static Integer withinRange(const NumberKey<Integer>& key, std::int64_t number) {
        const std::int64_t nearest = std::clamp<std::int64_t>(number, key.min, key.max);
        return key.clamps || nearest == number ? static_cast<Integer>(nearest) : key.absent;
    }

    template <typename Key>
    bool createIfAbsent(const Key& key) {
        if (!isNull(value(key.name))) {
            return false;
        }
        if constexpr (std::is_same_v<Key, ListKey>) {
            set(key, get(key));
        } else {
            set(key, key.firstRun);
        }
        return true;
    }

    /// One entry for each row of the table.
    Values dataLast_;
    /// What has been set in this run; it hides the row of the same name.
    Values assigned_;
};

} // namespace tobuna
