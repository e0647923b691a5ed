#pragma once

#include <stdexcept>

namespace tobuna {

/// What an outside SDK throws when it is missing or refuses a call. The game never lets one reach the
/// player: the service concerned stays off, and play goes on.
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs calls into an SDK and says whether they got through without an SdkError.
template <class Calls>
bool trySdk(Calls&& calls) {
    try {
        calls();
        return true;
    } catch (const SdkError&) {
        return false;
    }
}

} // namespace tobuna
