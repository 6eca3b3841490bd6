#pragma once
#include "engine/core/Geometry.h"

namespace eng {

// One finger (or the mouse) in design points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    Vec2 getLocation() const { return location; }
};

}  // namespace eng
