#include "desktop/web/FirstPicture.h"

#include <QEvent>
#include <QTimer>

namespace tobuna {

FirstPicture::FirstPicture(QWidget& window) {
    window.installEventFilter(this);
}

bool FirstPicture::eventFilter(QObject* window, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        window->removeEventFilter(this);
        // The pixels reach the screen only after this event.
        QTimer::singleShot(0, this, [this] {
            shown_ = true;
            onShown.notify();
        });
    }
    return false;
}

} // namespace tobuna
