/*
 * Inverts whatever visibility the target node has at the moment the step executes; without a
 * target nothing happens.
 */
#include "engine/core/actions/ToggleVisibility.h"

#include "engine/core/Node.h"

namespace eng {

ToggleVisibility::Ptr ToggleVisibility::create() { return std::make_shared<ToggleVisibility>(); }

void ToggleVisibility::execute() {
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace eng
