#pragma once

#include "core/store/SqlStatement.h"

namespace tobuna {

/// An open database file that has been found sound.
class SqlConnection {
public:
    enum class Mode { Read, Write, Create };

    /// Gives nothing unless the file can be read and passes SQLite's integrity check: SQLite itself opens
    /// any garbage and complains later. The writing modes first roll back what a crash left half done.
    static std::optional<SqlConnection> open(const QString& path, Mode mode);

    /// Throws SqlError.
    SqlStatement prepare(const QString& sql);

    /// Prepares and runs a statement. Throws SqlError.
    std::vector<SqlStatement::Row> run(const QString& sql) { return prepare(sql).run(); }

    /// Undoes the open transaction, if any. Should that fail too, the next opening finishes the job.
    void rollBack();

private:
    explicit SqlConnection(sqlite3* database);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace tobuna
