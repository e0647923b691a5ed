#pragma once

#include "core/store/SavedData.h"
#include "data_type/Pro.h"

namespace tobuna::test {

/// What a parent relies on: nothing that the child has earned is ever taken away, not by a restart either,
/// and the totals agree with the lists.
class SaveWatch {
public:
    /// Compares with the last look. Throws std::runtime_error.
    void check(const SavedData& saved, const Pro& model);

private:
    void checkNeverLower(const QString& name, std::vector<int> values);

    std::map<QString, std::vector<int>> lastSeen_;
};

} // namespace tobuna::test
