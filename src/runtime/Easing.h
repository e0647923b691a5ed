#pragma once

namespace tobuna {

/// How a value travels from one keyframe to the next.
enum class Easing {
    Linear,
    In,    ///< Starts slowly (quadratic).
    Out,   ///< Arrives slowly (quadratic).
    InOut, ///< Both.
    Back,  ///< Overshoots and settles, as a toy does.
    Hold,  ///< Stays, then jumps on arrival.
};

/// The value between `from` and `to` at `progress`, which runs from 0 to 1 and is cut to that range.
double ease(Easing easing, double from, double to, double progress);

} // namespace tobuna
