/*
 * Runs prepared statements and copies their text results into Qt strings. Bindings outlast run(),
 * which resets the statement so that it can be bound or run again.
 */
#include "core/store/SqlStatement.h"

#include <sqlite3.h>

namespace tobuna {
namespace {

SqlStatement::Row currentSqlRow(sqlite3_stmt* statement) {
    SqlStatement::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // Checked before reading, since sqlite3_column_text() would turn a number into text; an
        // INTEGER 5 leaves its entry empty.
        if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
            continue;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row[column] = QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

SqlStatement::SqlStatement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

void SqlStatement::bind(const char* parameter, const std::optional<QString>& text) {
    sqlite3_stmt* statement = statement_.get();
    const QByteArray bytes = text.value_or("").toUtf8();
    // A null pointer binds NULL, while an empty text has a non-null pointer and binds as "".
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which die when this method returns.
    if (sqlite3_bind_text64(statement, sqlite3_bind_parameter_index(statement, parameter),
                            text ? bytes.constData() : nullptr, bytes.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        throw SqlError::lastOf(sqlite3_db_handle(statement));
    }
}

std::vector<SqlStatement::Row> SqlStatement::run() {
    sqlite3_stmt* statement = statement_.get();
    std::vector<Row> rows;
    // An error ends this loop just as the last row does, so the result of the reset has to tell
    // the two apart.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back(currentSqlRow(statement));
    }
    // The reset repeats the error of the last step.
    if (sqlite3_reset(statement) != SQLITE_OK) {
        throw SqlError::lastOf(sqlite3_db_handle(statement));
    }
    return rows;
}

} // namespace tobuna
