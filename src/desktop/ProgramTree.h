#pragma once

#include <QCoreApplication>
#include <QDir>

namespace tobuna {

/// Where a part of the game is that comes with the program: beside it in a build tree, and beside its bin/ in
/// an installed one, wherever that has been moved.
inline QString inProgramTree(const QString& relativePath) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        programDir.filePath(programDir.exists(relativePath) ? relativePath : "../" + relativePath));
}

} // namespace tobuna
