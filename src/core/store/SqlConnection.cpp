/*
 * Opens SQLite files and prepares statements on them. The soundness check in open() takes the same
 * prepare and run path as later callers, so its SqlError is caught there and becomes an empty
 * result.
 */
#include "core/store/SqlConnection.h"

#include <sqlite3.h>

namespace tobuna {
namespace {

int openFlagsOf(SqlConnection::Mode mode) {
    if (mode == SqlConnection::Mode::Read) {
        return SQLITE_OPEN_READONLY;
    }
    return SQLITE_OPEN_READWRITE | (mode == SqlConnection::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

} // namespace

SqlConnection::SqlConnection(sqlite3* database) : database_(database, sqlite3_close_v2) {}

std::optional<SqlConnection> SqlConnection::open(const QString& path, Mode mode) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &database, openFlagsOf(mode), nullptr);
    // Wrapped before the result is looked at, because SQLite usually hands back a handle even when
    // opening fails, and that handle must still be closed.
    SqlConnection connection(database);
    if (result != SQLITE_OK) {
        return std::nullopt;
    }
    try {
        if (connection.run("PRAGMA integrity_check(1)") != std::vector<SqlStatement::Row>{{QString("ok")}}) {
            return std::nullopt;
        }
    } catch (const SqlError&) {
        return std::nullopt;
    }
    return connection;
}

SqlStatement SqlConnection::prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        throw SqlError::lastOf(database_.get());
    }
    return SqlStatement(statement);
}

void SqlConnection::rollBack() {
    // The result is dropped: SQLite reports an error when no transaction is open, and then there
    // is nothing to undo.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace tobuna
