#pragma once

#include <QString>

#include <stdexcept>

namespace tobuna {

/// Something that ships with the game is missing or malformed. The message is one line and names the place.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace tobuna
