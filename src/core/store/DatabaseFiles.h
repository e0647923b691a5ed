#pragma once

#include "platform/Files.h"

#include <QDateTime>
#include <QString>

namespace tobuna {

/// The store's three files, and the copying between the data file and its backup. Only a file that passes
/// SQLite's check is ever copied, and a copy is written beside its target, synced and then renamed into
/// place: whenever the app dies, the target is wholly the old file or wholly the new one.
class DatabaseFiles {
public:
    DatabaseFiles(const Files& files, const QString& prefix);

    /// Copies the data file over the backup, unless that would replace progress with none. False when no
    /// copy was made.
    bool backUp() const;

    /// Copies the backup over the data file, on which no connection may be open. False when no copy was made.
    bool restore() const;

    /// Whether the data file is missing or holds nothing while a sound backup holds progress.
    bool onlyBackupHoldsProgress() const;

    /// Whether both files exist and the data file has not been written since the backup was made.
    bool backupIsCurrent() const;

    /// Invalid when there is no backup.
    QDateTime backupDate() const;

    const QString dbFile;
    const QString dbFileBackup;
    const QString dbMster;
    /// The one table of the data file.
    const QString table;
};

} // namespace tobuna
