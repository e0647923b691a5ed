#pragma once

#include "platform/DeviceInfo.h"

#include <QStringList>

#include <optional>

namespace tobuna {

/// What the command line asks for.
struct Options {
    DeviceInfo device;
    /// Empty for the user's data folder.
    QString dataDir;
    /// Stands for all of the maker's hosts.
    std::optional<QString> server;
    /// Set when the program is only to print this text.
    std::optional<QString> help;

    /// `arguments` begins with the program's name. Throws std::invalid_argument with a one-line reason.
    static Options parse(const QStringList& arguments);
};

} // namespace tobuna
