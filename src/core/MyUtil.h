#pragma once

#include "core/Settings.h"
#include "platform/Device.h"
#include "platform/Random.h"

#include <cstdint>

/// Small helpers with no state of their own.
namespace tobuna::MyUtil {

/// A uniform integer from nMin to nMax, both included.
int xGetRandom(Random& random, int nMin, int nMax);

/// Without the spaces, LFs and CRs at both ends. A tab or an ideographic space stays.
QString trim(const QString& str);

/// 50000000 gives "50,000,000".
QString numberFormat(std::int64_t n);

bool checkJP(const DeviceInfo& device);

/// The plain-HTTP address of a path, with its query, on one of the maker's hosts.
QString address(const QString& host, const QString& path);

/// Opens a page of one of the maker's hosts outside the app; nothing happens while that host is not set.
void webOpen(Device& device, const QString& host, const QString& path);

/// Opens the page that leads to the store review.
void _review(Device& device, const Settings& settings);

/// Opens the page that leads to adding the game's LINE account as a friend.
void _line_friend(Device& device, const Settings& settings);

} // namespace tobuna::MyUtil
