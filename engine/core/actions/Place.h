#pragma once
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

// Puts the node at a place at once.
class Place : public InstantAction {
public:
    using Ptr = std::shared_ptr<Place>;
    explicit Place(Vec2 place) : place_(place) {}
    static Ptr create(Vec2 place);
    void execute() override;

private:
    Vec2 place_;
};

}  // namespace eng
