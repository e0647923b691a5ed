/*
 * Keeps a list of address fragments in an INI store and answers whether an address contains one of
 * them. Each reply overwrites the stored list, and every question reads the store again, so a new
 * list takes effect at the next question.
 */
#include "ads/unit/AD_NG.h"

#include "core/MyUtil.h"
#include "services/CacheBuster.h"

#include <algorithm>

namespace tobuna {

namespace {

constexpr auto NG_STORE_NAME = "ng_ad_string";
constexpr auto NG_LIST_KEY = "ngArray";

} // namespace

AD_NG::AD_NG(const AdContext& context)
    : store_(context.files.storagePath(NG_STORE_NAME), QSettings::IniFormat),
      fetch_(
          {context.http, context.stage.timers(), context.state.chudanFlg},
          [&context] {
              return MyUtil::address(context.settings.domain,
                                     "/api_v1/ad_ng_list.php?" + cacheBuster(context.random));
          },
          [this](const QString& reply) {
              store_.setValue(NG_LIST_KEY, reply.split("\r\n"));
              return true;
          }) {
    if (!store_.contains(NG_LIST_KEY)) {
        store_.setValue(NG_LIST_KEY, QStringList());
    }
    fetch_.check_start();
}

QStringList AD_NG::get_ng_list() const {
    return store_.value(NG_LIST_KEY).toStringList();
}

bool AD_NG::staysInView(const QString& target) const {
    const QStringList list = get_ng_list();
    return list.isEmpty() || std::ranges::any_of(list, [&](const QString& entry) {
               const QString fragment = MyUtil::trim(entry);
               // An entry that trims to nothing is skipped, because contains() is true for an
               // empty string and a blank line in the reply would otherwise match every address.
               return !fragment.isEmpty() && target.contains(fragment);
           });
}

} // namespace tobuna
