#include "runtime/clip/Playheads.h"

#include "runtime/clip/MovieClip.h"

#include <map>

namespace tobuna {

void Playheads::advance(const Sprite& root) const {
    // Owned meanwhile, because an action may stop or remove any of them.
    std::multimap<int, std::shared_ptr<MovieClip>, std::greater<>> byDepth;
    for (MovieClip* clip : playing_) {
        int depth = 0;
        const Sprite* holder = clip->parent();
        for (; holder && holder != &root; holder = holder->parent()) {
            ++depth;
        }
        if (holder) {
            byDepth.emplace(depth, std::static_pointer_cast<MovieClip>(clip->shared_from_this()));
        }
    }
    for (const auto& [depth, clip] : byDepth) {
        clip->advance();
    }
}

} // namespace tobuna
