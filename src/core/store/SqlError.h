#pragma once

#include <QString>

struct sqlite3;

namespace tobuna {

/// What SQLite said when it failed. Thrown by connections and statements and caught inside the store.
struct SqlError {
    /// SQLite's extended result code.
    int number;
    QString message;
    QString description;

    /// The failure of the last call on this connection.
    static SqlError lastOf(sqlite3* database);

    /// Whether the storage refused a write, as it does when it is full.
    bool isWriteFailure() const;
};

} // namespace tobuna
