/*
 * Sends adid_init on construction, so it precedes any adid_get, and exits the app on a status
 * event.
 */
#include "services/TweetANE.h"

namespace tobuna {

TweetANE::TweetANE(NativeExtensions& extensions, Device& device)
    : extension_(extensions, "ane.tessaly.tweet.TweetANE", [&device] { device.exit(0); }) {
    extension_.call("adid_func", {"adid_init"});
}

QString TweetANE::get_adid() {
    return extension_.call("adid_func", {"adid_get"}).toString();
}

} // namespace tobuna
