#pragma once

#include "runtime/Signal.h"

#include <QWidget>

namespace tobuna {

/// Tells when a window has put its first picture on the screen, so that slow work can wait for that.
class FirstPicture final : public QObject {
public:
    explicit FirstPicture(QWidget& window);

    bool isShown() const { return shown_; }
    /// Comes once, from the event loop.
    Signal<> onShown;

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    bool shown_ = false;
};

} // namespace tobuna
