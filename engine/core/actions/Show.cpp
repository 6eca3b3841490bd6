/*
 * Makes the target node visible in one instant step; without a target nothing happens.
 */
#include "engine/core/actions/Show.h"

#include "engine/core/Node.h"

namespace eng {

Show::Ptr Show::create() { return std::make_shared<Show>(); }

void Show::execute() {
    if (target_) target_->setVisible(true);
}

}  // namespace eng
