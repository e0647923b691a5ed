#pragma once

#include "platform/DeviceInfo.h"
#include "runtime/Stage.h"

namespace tobuna {

/// The stage, made taller or wider until it has the proportion of the device's screen, with no cap. The
/// desktop build always has the stage's own size.
inline QSize fillingSize(const DeviceInfo& device) {
    const QSize stage(Stage::WIDTH, Stage::HEIGHT);
    return device.isDesktop() ? stage : device.screen.scaled(stage, Qt::KeepAspectRatioByExpanding);
}

} // namespace tobuna
