#include "desktop/DesktopFiles.h"

#include "desktop/ProgramTree.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <stdexcept>

namespace tobuna {

DesktopFiles::DesktopFiles(const QString& storageDir)
    : storageDir_(storageDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                       : QDir(storageDir).absolutePath()),
      installDir_(inProgramTree(TOBUNA_DATA_SUBDIR)), lock_(storageDir_ + "/lock") {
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
    // Not QStorageInfo, which finds no space at all where the mount table lacks the volume, as in a chroot.
    std::error_code failure;
    const auto space = std::filesystem::space(QFile::encodeName(storageDir_).toStdString(), failure);
    return failure ? 0 : static_cast<std::int64_t>(space.available);
}

} // namespace tobuna
