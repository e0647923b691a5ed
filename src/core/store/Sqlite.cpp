/*
 * Wraps SQLite's C interface in owning objects that report failures by throwing SqlError. A
 * connection prepares statements, a statement binds texts and steps through its rows, and the
 * deleters release the raw handles. Opening is the exception to the throwing: a file that cannot
 * be opened or fails the check gives an empty result.
 */
#include "core/store/Sqlite.h"

#include <sqlite3.h>

namespace tobuna {

namespace {

// An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
// 0xff is 10, which is SQLITE_IOERR.
constexpr int PRIMARY_CODE_MASK = 0xff;

// Call it straight after the failure, since a further call on the same connection may overwrite
// the error kept there.
SqlError lastSqlError(sqlite3* database) {
    const int number = sqlite3_extended_errcode(database);
    return {number, sqlite3_errstr(number), sqlite3_errmsg(database)};
}

int openFlagsOf(SqlConnection::Mode mode) {
    if (mode == SqlConnection::Mode::Read)
        return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == SqlConnection::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

SqlStatement::Row currentSqlRow(sqlite3_stmt* statement) {
    SqlStatement::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
            continue;
        // The pointer lasts only until the statement moves on, so the text is copied now. Passing
        // the length keeps what follows an embedded NUL.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row[column] = QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

bool SqlError::isWriteFailure() const {
    // CANTOPEN is a journal that could not be created.
    const int primary = number & PRIMARY_CODE_MASK;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_READONLY;
}

SqlStatement::SqlStatement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

void SqlStatement::bind(const char* parameter, const std::optional<QString>& text) {
    sqlite3_stmt* statement = statement_.get();
    const QByteArray bytes = text.value_or("").toUtf8();
    // An unknown parameter name gives index 0, which SQLite refuses, so a misspelt name throws.
    if (sqlite3_bind_text64(statement, sqlite3_bind_parameter_index(statement, parameter),
                            text ? bytes.constData() : nullptr, bytes.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        throw lastSqlError(sqlite3_db_handle(statement));
}

std::vector<SqlStatement::Row> SqlStatement::run() {
    sqlite3_stmt* statement = statement_.get();
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(currentSqlRow(statement));
    // The reset repeats the error of the last step.
    if (sqlite3_reset(statement) != SQLITE_OK)
        throw lastSqlError(sqlite3_db_handle(statement));
    return rows;
}

// sqlite3_close_v2() puts off the real close until the last statement is finalized, so a
// SqlStatement may outlive this object.
SqlConnection::SqlConnection(sqlite3* database) : database_(database, sqlite3_close_v2) {}

std::optional<SqlConnection> SqlConnection::open(const QString& path, Mode mode) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &database, openFlagsOf(mode), nullptr);
    SqlConnection connection(database);
    if (result != SQLITE_OK)
        return std::nullopt;
    try {
        // The limit of 1 stops the check at the first problem. A sound file gives exactly one row
        // holding "ok"; anything else counts as damage.
        if (connection.run("PRAGMA integrity_check(1)") != std::vector<SqlStatement::Row>{{QString("ok")}})
            return std::nullopt;
    } catch (const SqlError&) {
        return std::nullopt;
    }
    return connection;
}

SqlStatement SqlConnection::prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw lastSqlError(database_.get());
    return SqlStatement(statement);
}

void SqlConnection::rollBack() {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace tobuna
