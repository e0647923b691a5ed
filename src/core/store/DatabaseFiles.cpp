#include "core/store/DatabaseFiles.h"

#include "core/store/SqlConnection.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tobuna {

namespace {

/// When in doubt it does: a file is never given up on the strength of a failed read.
bool databaseHoldsRows(SqlConnection& connection, const QString& table) {
    try {
        return !connection.run("PRAGMA table_info(" + table + ")").empty() &&
               !connection.run("select 1 from " + table + " limit 1").empty();
    } catch (const SqlError&) {
        return true;
    }
}

// QSaveFile would do, but that it ignores a failed sync.
bool writeSyncedCopy(const QString& from, const QString& to) {
    QFile source(from);
    QFile copy(to);
    if (!source.open(QFile::ReadOnly) || !copy.open(QFile::WriteOnly)) {
        return false;
    }
    const qint64 size = source.size();
    return copy.write(source.readAll()) == size && copy.flush() && ::fsync(copy.handle()) == 0;
}

/// Makes a rename outlast a power cut. Not every file system can, and the old file is sound too.
void syncDirectoryOf(const QString& path) {
    const int directory = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (directory < 0) {
        return;
    }
    ::fsync(directory);
    ::close(directory);
}

/// SQLite would play the old file's journal back into the new file, so the journal has to go first.
bool removeJournalOf(const QString& path) {
    QFile journal(path + "-journal");
    return !journal.exists() || journal.remove();
}

bool replaceDatabase(const QString& from, const QString& to) {
    if (!SqlConnection::open(from, SqlConnection::Mode::Read)) {
        return false;
    }
    const QString temporary = to + ".tmp";
    if (!writeSyncedCopy(from, temporary) || !removeJournalOf(to) ||
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    syncDirectoryOf(to);
    return true;
}

} // namespace

DatabaseFiles::DatabaseFiles(const Files& files, const QString& prefix)
    : dbFile(files.storagePath(prefix + "DB.db")), dbFileBackup(files.storagePath(prefix + "DB_BACKUP.db")),
      dbMster(files.installPath(prefix + "DB_Master.db")), table("etc_data_" + prefix) {}

bool DatabaseFiles::backUp() const {
    return !onlyBackupHoldsProgress() && replaceDatabase(dbFile, dbFileBackup);
}

bool DatabaseFiles::restore() const {
    return replaceDatabase(dbFileBackup, dbFile);
}

bool DatabaseFiles::onlyBackupHoldsProgress() const {
    if (QFileInfo(dbFile).size() > 0) {
        auto data = SqlConnection::open(dbFile, SqlConnection::Mode::Write);
        if (!data || databaseHoldsRows(*data, table)) {
            return false;
        }
    }
    auto backup = SqlConnection::open(dbFileBackup, SqlConnection::Mode::Read);
    return backup && databaseHoldsRows(*backup, table);
}

bool DatabaseFiles::backupIsCurrent() const {
    const QFileInfo data(dbFile);
    return data.exists() && QFile::exists(dbFileBackup) && data.lastModified() <= backupDate();
}

QDateTime DatabaseFiles::backupDate() const {
    return QFileInfo(dbFileBackup).lastModified();
}

} // namespace tobuna
