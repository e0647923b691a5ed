#pragma once

#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/MaioSdk.h"
#include "platform/sdk/NativeExtensions.h"
#include "platform/sdk/NendSdk.h"
#include "platform/sdk/RemoteNotifications.h"
#include "platform/sdk/ShareService.h"
#include "platform/sdk/VungleSdk.h"

namespace tobuna {

/// Everything that only a phone has. Each of them outlives the game.
struct Sdks {
    VungleSdk& vungle;
    MaioSdk& maio;
    NendSdk& nend;
    AdvertSdk& advert;
    ShareService& share;
    RemoteNotifications& notifications;
    AnalyticsSdk& analytics;
    NativeExtensions& extensions;
};

} // namespace tobuna
