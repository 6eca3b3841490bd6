#pragma once
#include "engine/core/Action.h"

namespace eng {

// Sets a sprite's left-right mirroring on or off at once (it sets, it does
// not toggle). Other nodes are left alone.
class FlipX : public InstantAction {
public:
    using Ptr = std::shared_ptr<FlipX>;
    explicit FlipX(bool flipped) : flipped_(flipped) {}
    static Ptr create(bool flipped);
    void execute() override;

private:
    bool flipped_;
};

}  // namespace eng
