/*
 * Gives the desktop a fixed text, while iOS and other devices ask their own binding for the id.
 */
#include "services/MyTweet.h"

namespace tobuna {

QString MyTweet::get_ad_id() {
    if (device_.isDesktop()) {
        return "windows dummy ad_id";
    }
    return device_.isIOS() ? tweetANEiOS_.get_adid() : tweetANE_.get_adid();
}

} // namespace tobuna
