/*
 * Sends the install ping with a random number in its address and records success in the store.
 */
#include "services/MyDB.h"

#include "core/MyUtil.h"

namespace tobuna {

namespace {

constexpr int MAX_PING_RAM = 99999;

} // namespace

void MyDB::_install(const QString& domain, const QString& appName, MySqlLite& so, int os) {
    if (request_.inFlight()) {
        return;
    }
    const int ram = MyUtil::xGetRandom(random_, 1, MAX_PING_RAM);
    const QString path = QString("/install/%1_install.php?ram=%2&os=%3").arg(appName).arg(ram).arg(os);
    // The store is captured by reference and written only when the reply arrives. What the reply
    // says is not examined.
    request_.send(MyUtil::address(domain, path), TIMEOUT, [&so](const Http::Reply& reply) {
        if (reply) {
            so.data.set(keys::install, 1);
            so.flush();
        }
    });
}

} // namespace tobuna
