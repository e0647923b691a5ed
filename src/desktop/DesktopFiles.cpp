#include "desktop/DesktopFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

#include <stdexcept>

namespace tobuna {
namespace {

/// Beside the program in a build tree, and beside its bin/ in an installed one.
QString findInstallDir() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString beside = programDir + "/" TOBUNA_DATA_SUBDIR;
    return QDir(beside).exists() ? beside : QDir::cleanPath(programDir + "/../" TOBUNA_DATA_SUBDIR);
}

} // namespace

DesktopFiles::DesktopFiles(const QString& storageDir)
    : storageDir_(storageDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                       : QDir(storageDir).absolutePath()),
      installDir_(findInstallDir()), lock_(storageDir_ + "/lock") {
    if (!QDir().mkpath(storageDir_)) {
        throw std::runtime_error("cannot make the data directory " + storageDir_.toStdString());
    }
    // A lock that cannot be written, as on a full disk, is left for the store to explain to the player.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError) {
        throw std::runtime_error("the game is already running on " + storageDir_.toStdString());
    }
}

std::int64_t DesktopFiles::freeSpace() const {
    return QStorageInfo(storageDir_).bytesAvailable();
}

} // namespace tobuna
