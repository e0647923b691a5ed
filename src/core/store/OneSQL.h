#pragma once

#include "core/store/DatabaseFiles.h"
#include "core/store/SqlConnection.h"
#include "core/store/StoreError.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"

namespace tobuna {

/// The engine under the store. It checks the storage at start, opens the connections, keeps the backup and
/// recovers from it. What it cannot mend it reports through `showError`, and from then on every operation
/// does nothing until the app is started again.
class OneSQL {
public:
    static constexpr std::int64_t REQUIRED_FREE_BYTES = 50'000'000;

    /// May call `showError` before it returns.
    OneSQL(const Files& files, const DeviceInfo& device, const QString& prefix, ShowStoreError showError);
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    const QString& table() const { return dbFiles_.table; }

    /// Runs a statement on the write connection. A failure shows its message.
    void execute(const QString& sql);

    /// Prepares a statement on the write connection. A failure shows its message and gives nothing.
    std::optional<SqlStatement> prepare(const QString& sql);

    /// Runs a query on the read connection. A failure shows its message and gives no rows.
    std::vector<SqlStatement::Row> selectAction(const QString& sql);

    /// Runs `statements` in one transaction. If one throws SqlError, none of them reaches the file, the
    /// message is shown and the result is false.
    bool write(const std::function<void()>& statements);

    /// Refreshes the backup if anything was written since the last copy. A failure is silent, and the next
    /// call tries again.
    void backupEXE();

private:
    /// The numbers are the error codes that the player is shown.
    enum class OpenError { None = 0, Read = 1, Write = 2, Master = 3, MessageShown = 4 };

    void start();
    void _open();
    bool dataFileFailed() const;
    bool restore();
    void showOpenError();
    void _backup();
    bool execute_in(const std::function<void()>& work);
    void disp_err_pop(const StoreError& error);

    const Files& files_;
    const DatabaseFiles dbFiles_;
    const bool desktop_;
    const ShowStoreError showError_;

    std::optional<SqlConnection> connIns_;
    std::optional<SqlConnection> conn_;
    std::optional<SqlConnection> connMaster_;

    OpenError openErrFlg_ = OpenError::None;
    /// Something was written since the last backup copy.
    bool backUpupdFlg_ = false;
    /// The restore button has been pressed.
    bool backFlg_ = false;
};

} // namespace tobuna
