#pragma once

#include "core/store/OneSQL.h"
#include "core/store/SavedData.h"

namespace tobuna {

/// The saved-data store. The game reads and changes `data` at will and calls flush() after each logical
/// change; nothing reaches the file before that. No call reports a failure to its caller: the player is told
/// through `showError`, and the game goes on in memory with nothing more saved.
class MySqlLite {
public:
    /// Opens the files named by the prefix and loads `data`. May call `showError` before it returns, and
    /// `data` then starts empty. `files` must outlive the store.
    MySqlLite(const Files& files, const DeviceInfo& device, const QString& appPrefix,
              ShowStoreError showError);

    /// Writes the keys that changed since the last flush: all of them, or after a failure none.
    void flush();

    /// Refreshes the backup file if anything was written since the last copy.
    void backupEXE() { oneSQL_.backupEXE(); }

    SavedData data;

private:
    void load();
    void apply(const SavedData::Change& change);

    OneSQL oneSQL_;
    // Empty only when the engine has failed, and then it runs nothing.
    std::optional<SqlStatement> flushInsStmt_;
    std::optional<SqlStatement> flushUpdStmt_;
    std::optional<SqlStatement> flushDelStmt_;
};

} // namespace tobuna
