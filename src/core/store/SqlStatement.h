#pragma once

#include "core/store/SqlError.h"

#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace tobuna {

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

} // namespace tobuna
