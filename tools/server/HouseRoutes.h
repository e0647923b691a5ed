#pragma once

#include <httplib.h>

namespace tobuna {

/// Makes one server stand for the maker's app, stats, push and web hosts: house pages from pages/ in place of
/// ads, test keys for every video network, and a yes to every permission check. It records nothing.
void addHouseRoutes(httplib::Server& server);

} // namespace tobuna
