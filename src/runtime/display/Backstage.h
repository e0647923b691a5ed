#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace tobuna {

/// Stand-by copies of what will come on in a hurry, such as the clip of a clear. They are never drawn, hit or
/// played; being here only lets the renderer make their pixels in its spare time.
class Backstage final : public DisplayObject {
public:
    void add(std::shared_ptr<const DisplayObject> object) { waiting_.push_back(std::move(object)); }
    void clear() { waiting_.clear(); }

    QRectF localBounds() const override { return {}; }

    void drawContent(DrawList& list, const DrawState& state) const override {
        if (state.foresight) {
            for (const auto& object : waiting_) {
                object->draw(list, state);
            }
        }
    }

private:
    std::vector<std::shared_ptr<const DisplayObject>> waiting_;
};

} // namespace tobuna
