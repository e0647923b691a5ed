#pragma once

#include "platform/Files.h"

#include <QLockFile>

namespace tobuna {

/// The shipped data, which is found relative to the program, and a storage directory of the user's.
class DesktopFiles final : public Files {
public:
    /// Makes the storage directory, or the user's data folder when `storageDir` is empty. Throws
    /// std::runtime_error when it cannot, or when another game is running on it.
    explicit DesktopFiles(const QString& storageDir);

    QString storageDir() const override { return storageDir_; }
    QString installDir() const override { return installDir_; }
    std::int64_t freeSpace() const override;

private:
    QString storageDir_;
    QString installDir_;
    /// Two games on one directory would write over each other's progress.
    QLockFile lock_;
};

} // namespace tobuna
