#pragma once

#include "core/store/MySqlLite.h"
#include "data_type/Pro.h"
#include "services/MyFireBase.h"

namespace tobuna {

/// What the saved data holds of the current stage, and everything that playing it writes there. Each save is
/// flushed at once, before anything celebrates it.
class PlayProgress {
public:
    PlayProgress(MySqlLite& so, Pro& pro, MyFireBase& analytics)
        : so_(so), pro_(pro), analytics_(analytics), stageNo_(pro.getCurStageNo()) {}

    bool isSecretFound() const { return entry(keys::stageStatusesSec) == Pro::SECRET_STATUS_FOUND; }
    /// The hint that shows the names' letters has been earned.
    bool isHintTaken() const { return entry(keys::stageStatusesHint) == HINT_TAKEN; }

    void saveSecret();
    void saveHint();
    /// A first clear adds its stars and its names to the totals; a later one only the stars that it gains.
    void saveClear(int level);
    /// A stage that was new counts as played from now on.
    void saveLeaving();

private:
    static constexpr int HINT_TAKEN = 1;

    int entry(const ListKey& key) const { return so_.data.get(key, stageNo_ - 1); }
    void setEntry(const ListKey& key, int value) { so_.data.set(key, stageNo_ - 1, value); }
    void add(const IntKey& key, std::int64_t gain) { so_.data.set(key, so_.data.get(key) + gain); }

    MySqlLite& so_;
    Pro& pro_;
    MyFireBase& analytics_;
    int stageNo_;
};

} // namespace tobuna
