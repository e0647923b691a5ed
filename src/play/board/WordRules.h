#pragma once

#include "data_type/StageItemData.h"

#include <functional>
#include <vector>

namespace tobuna {

enum class CatchMode {
    /// A check yields every name of the winning scan order.
    CATCH_MARK_ALL,
    /// A check yields only the first of them, for the host to take off the board.
    CATCH_ERASE_FIRST,
};

/// Which words count on a board. The tests are asked at every check, so their answers may change.
struct WordRules {
    std::function<bool(const QString&)> isNameStr;
    std::function<bool(QChar)> isFirstChara;
    /// The lengths to try at each cell, in this order.
    std::vector<int> nameLenList;
    /// Empty for none.
    QString secretName;
    /// The secret is already found, and no longer looked for.
    bool secCompFlg = false;
    CatchMode catchMode = CatchMode::CATCH_MARK_ALL;

    /// The rules of stage play, with the secret not yet found. The record must outlive them.
    static WordRules of(const StageItemData& stage);
};

} // namespace tobuna
