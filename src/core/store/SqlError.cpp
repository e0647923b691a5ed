#include "core/store/SqlError.h"

#include <sqlite3.h>

namespace tobuna {
namespace {

constexpr int PRIMARY_CODE_MASK = 0xff;

} // namespace

SqlError SqlError::lastOf(sqlite3* database) {
    const int number = sqlite3_extended_errcode(database);
    return {number, sqlite3_errstr(number), sqlite3_errmsg(database)};
}

bool SqlError::isWriteFailure() const {
    // CANTOPEN is a journal that could not be created.
    const int primary = number & PRIMARY_CODE_MASK;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_READONLY;
}

} // namespace tobuna
