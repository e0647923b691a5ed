/*
 * Carries the record between memory and the table through the engine. Construction creates the
 * table, prepares one statement for each kind of change and loads the rows into `data`. Afterwards
 * each flush asks `data` what differs from the table and runs that as one transaction.
 */
#include "core/store/MySqlLite.h"

#include "core/store/ValueEncoding.h"

namespace tobuna {

MySqlLite::MySqlLite(const Files& files, const DeviceInfo& device, const QString& appPrefix,
                     ShowStoreError showError)
    : oneSQL_(files, device, appPrefix, std::move(showError)) {
    const QString& table = oneSQL_.table();
    // Must come before the three prepares, since SQLite cannot prepare a statement on a table that
    // does not exist.
    oneSQL_.execute("CREATE TABLE IF NOT EXISTS " + table +
                    " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    flushInsStmt_ = oneSQL_.prepare("INSERT INTO " + table + " (key,value,type) VALUES (:key,:value,:type)");
    flushUpdStmt_ = oneSQL_.prepare("UPDATE " + table + " SET value = :value, type = :type WHERE key = :key");
    flushDelStmt_ = oneSQL_.prepare("DELETE FROM " + table + " WHERE key = :key");
    load();
}

void MySqlLite::flush() {
    const std::vector<SavedData::Change> changes = data.changes();
    const auto applyAll = [&] {
        for (const SavedData::Change& change : changes) {
            apply(change);
        }
    };
    // The record counts as saved only once the transaction has committed; after a failure the same
    // changes are reported again.
    if (!changes.empty() && oneSQL_.write(applyAll)) {
        data.markSaved();
    }
}

void MySqlLite::load() {
    // The INSERT has been prepared, so the table has at least these three columns.
    enum Column { KEY, VALUE, TYPE };
    SavedData::Values stored;
    for (const SqlStatement::Row& row : oneSQL_.selectAction("select * from " + oneSQL_.table())) {
        if (const OptionalText& key = row[KEY]) {
            stored[*key] = decodeValue({row[TYPE].value_or(""), row[VALUE]});
        }
    }
    data = SavedData(std::move(stored));
}

// Runs only inside the engine's write(), which skips its work after a failure. A failed prepare is
// such a failure, so the statements are present here.
void MySqlLite::apply(const SavedData::Change& change) {
    using Kind = SavedData::Change::Kind;
    SqlStatement& statement = change.kind == Kind::Insert   ? *flushInsStmt_
                              : change.kind == Kind::Update ? *flushUpdStmt_
                                                            : *flushDelStmt_;
    statement.bind(":key", change.key);
    // The DELETE statement has only the :key parameter.
    if (change.kind != Kind::Delete) {
        statement.bind(":value", change.encoded.value);
        statement.bind(":type", change.encoded.type);
    }
    statement.run();
}

} // namespace tobuna
