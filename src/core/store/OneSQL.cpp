/*
 * Opens the store's files and runs every statement through one gate, execute_in(), which works
 * only while `openErrFlg_` is None. The constructor checks the free space and the master file,
 * then start() recovers the data file if it must and opens the connections. A failure that the
 * player has to hear of ends in disp_err_pop(), which closes the gate for good; after that only
 * the restore button still acts.
 */
#include "core/store/OneSQL.h"

#include "core/store/StoreMessages.h"

#include <QFile>

#include <utility>

namespace tobuna {

OneSQL::OneSQL(const Files& files, const DeviceInfo& device, const QString& prefix, ShowStoreError showError)
    : files_(files), dbFiles_(files, prefix), desktop_(device.isDesktop()), showError_(std::move(showError)) {
    if (const std::int64_t freeBytes = files_.freeSpace(); freeBytes < REQUIRED_FREE_BYTES) {
        disp_err_pop({store_messages::noSpace(freeBytes)});
    } else if (!desktop_ && !QFile::exists(dbFiles_.dbMster)) {
        disp_err_pop({store_messages::NO_MASTER});
    } else {
        start();
    }
}

void OneSQL::execute(const QString& sql) {
    execute_in([&] { connIns_->run(sql); });
}

std::optional<SqlStatement> OneSQL::prepare(const QString& sql) {
    std::optional<SqlStatement> statement;
    execute_in([&] { statement = connIns_->prepare(sql); });
    return statement;
}

std::vector<SqlStatement::Row> OneSQL::selectAction(const QString& sql) {
    std::vector<SqlStatement::Row> rows;
    execute_in([&] { rows = conn_->run(sql); });
    return rows;
}

bool OneSQL::write(const std::function<void()>& statements) {
    return execute_in([&] {
        connIns_->run("BEGIN DEFERRED");
        statements();
        connIns_->run("COMMIT");
        // Reached only after a successful COMMIT, so a write that was rolled back causes no backup
        // copy.
        backUpupdFlg_ = true;
    });
}

void OneSQL::backupEXE() {
    // With a rollback journal a commit is in the file when it returns, so the connections can stay open.
    if (openErrFlg_ == OpenError::None && backUpupdFlg_ && dbFiles_.backUp()) {
        backUpupdFlg_ = false;
    }
}

void OneSQL::start() {
    // Opening would make a new, empty data file, so a lost one is brought back first.
    if (dbFiles_.onlyBackupHoldsProgress() && !restore()) {
        openErrFlg_ = OpenError::Write;
    } else {
        _open();
        // A backup no older than the data file's last write can replace a file that does not open
        // without asking. With an older one, the choice is left to the player.
        if (dataFileFailed() && dbFiles_.backupIsCurrent() && restore()) {
            _open();
        }
    }
    // Gives a store without a backup its first copy at once; a failure here goes unreported.
    if (connIns_ && !QFile::exists(dbFiles_.dbFileBackup)) {
        dbFiles_.backUp();
    }
    if (openErrFlg_ != OpenError::None) {
        showOpenError();
    }
}

void OneSQL::_open() {
    using Mode = SqlConnection::Mode;
    const auto open = [this](const QString& path, Mode mode, OpenError failure) {
        std::optional<SqlConnection> connection = SqlConnection::open(path, mode);
        if (!connection) {
            // A later failure overwrites an earlier one: if both data connections fail and the
            // master opens, the code is 1, not 2.
            openErrFlg_ = failure;
        }
        return connection;
    };
    openErrFlg_ = OpenError::None;
    // Goes first because it creates a missing data file, which the read connection then needs.
    connIns_ = open(dbFiles_.dbFile, Mode::Create, OpenError::Write);
    conn_ = open(dbFiles_.dbFile, Mode::Read, OpenError::Read);
    connMaster_ = open(dbFiles_.dbMster, desktop_ ? Mode::Create : Mode::Read, OpenError::Master);
}

bool OneSQL::dataFileFailed() const {
    return openErrFlg_ == OpenError::Read || openErrFlg_ == OpenError::Write;
}

bool OneSQL::restore() {
    // The data file is replaced by a rename, so a connection left open would go on using the old
    // file.
    connIns_.reset();
    conn_.reset();
    return dbFiles_.restore();
}

void OneSQL::showOpenError() {
    const int code = static_cast<int>(openErrFlg_);
    if (dataFileFailed()) {
        disp_err_pop({store_messages::saveDataFailure(code, dbFiles_.backupDate()),
                      store_messages::USE_BACKUP, [this] { _backup(); }});
    } else {
        disp_err_pop({store_messages::masterFailure(code)});
    }
}

void OneSQL::_backup() {
    // A second press does nothing, whether or not the first one restored the file.
    if (std::exchange(backFlg_, true)) {
        return;
    }
    disp_err_pop({restore() ? store_messages::RESTORED : store_messages::NOT_RESTORED});
}

bool OneSQL::execute_in(const std::function<void()>& work) {
    if (openErrFlg_ != OpenError::None) {
        return false;
    }
    try {
        work();
        return true;
    } catch (const SqlError& error) {
        // `connIns_` exists here, because the flag is None only after all three connections have
        // opened.
        connIns_->rollBack();
        disp_err_pop({error.isWriteFailure() ? store_messages::writeFailure(files_.freeSpace())
                                             : store_messages::sqlError(error)});
        return false;
    }
}

void OneSQL::disp_err_pop(const StoreError& error) {
    // Set before the callback, so that a statement requested from within it already does nothing.
    openErrFlg_ = OpenError::MessageShown;
    showError_(error);
}

} // namespace tobuna
