#pragma once
#include "engine/core/Action.h"

namespace eng {

// Flips the node's visibility at once.
class ToggleVisibility : public InstantAction {
public:
    using Ptr = std::shared_ptr<ToggleVisibility>;
    static Ptr create();
    void execute() override;
};

}  // namespace eng
