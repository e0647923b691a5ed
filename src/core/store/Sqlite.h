#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tobuna {

/// What SQLite said when it failed. Thrown by the two classes below and caught inside the store.
struct SqlError {
    /// SQLite's extended result code.
    int number;
    QString message;
    QString description;

    /// Whether the storage refused a write, as it does when it is full.
    bool isWriteFailure() const;
};

/// A prepared statement that can be run again and again.
class SqlStatement {
public:
    /// One entry for each column; empty where the column holds no text.
    using Row = std::vector<std::optional<QString>>;

    /// Binds a text, or NULL, to a parameter such as ":key". Throws SqlError.
    void bind(const char* parameter, const std::optional<QString>& text);

    /// Runs the statement to its end and gives its rows. Throws SqlError.
    std::vector<Row> run();

private:
    friend class SqlConnection;
    explicit SqlStatement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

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
