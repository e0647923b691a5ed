#pragma once

namespace tobuna {

/// Which of its two animations a pop-up is playing.
enum class PopAnimationStatus { WAIT = 0, SHOWING = 1, CLOSING = 2 };

} // namespace tobuna
