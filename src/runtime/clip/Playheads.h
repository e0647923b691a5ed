#pragma once

#include <vector>

namespace tobuna {

class MovieClip;
class Sprite;

/// The clips that are playing, so that a frame need not search the display tree for them.
class Playheads {
public:
    void add(MovieClip& clip) { playing_.push_back(&clip); }
    void remove(MovieClip& clip) { std::erase(playing_, &clip); }

    /// Advances those that are inside `root`. Children go before their parents, so that a child which its
    /// parent's action starts shows its first frame.
    void advance(const Sprite& root) const;

private:
    std::vector<MovieClip*> playing_;
};

} // namespace tobuna
