#pragma once

#include <QString>

#include <cstdint>

namespace tobuna {

/// Where the game's files are. The files themselves are read and written with Qt and SQLite, which work
/// the same on every platform.
class Files {
public:
    virtual ~Files() = default;

    /// The app's private, writable directory.
    virtual QString storageDir() const = 0;

    /// The read-only directory that holds assets/, textfile/ and the master database.
    virtual QString installDir() const = 0;

    /// Free bytes on the volume of the storage directory.
    virtual std::int64_t freeSpace() const = 0;

    QString storagePath(const QString& name) const { return storageDir() + '/' + name; }
    QString installPath(const QString& name) const { return installDir() + '/' + name; }
    QString soundPath(const QString& symbol) const { return installPath("assets/sounds/" + symbol + ".ogg"); }
};

} // namespace tobuna
