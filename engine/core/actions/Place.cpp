/*
 * Sets the target's position in one go when executed, if there is a target.
 */
#include "engine/core/actions/Place.h"

#include "engine/core/Node.h"

namespace eng {

Place::Ptr Place::create(Vec2 place) { return std::make_shared<Place>(place); }

void Place::execute() {
    if (target_) target_->setPosition(place_);
}

}  // namespace eng
