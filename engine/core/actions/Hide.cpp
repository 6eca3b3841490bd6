/*
 * Makes the target invisible when executed, and does nothing without a target.
 */
#include "engine/core/actions/Hide.h"

#include "engine/core/Node.h"

namespace eng {

Hide::Ptr Hide::create() { return std::make_shared<Hide>(); }

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

}  // namespace eng
