#pragma once

#include <QString>

#include <functional>

namespace tobuna {

/// A message from the store to the player. It replaces any earlier one and stays until the app ends.
struct StoreError {
    /// "<br>" is a line break.
    QString message;
    /// Empty when the message has no button.
    QString buttonLabel;
    /// What the button does; valid while the store lives. It shows the next message before it returns, so
    /// whoever keeps it calls a copy.
    std::function<void()> action;
};

using ShowStoreError = std::function<void(const StoreError&)>;

} // namespace tobuna
