#pragma once
#include "engine/core/Action.h"

namespace eng {

// Makes the node invisible at once.
class Hide : public InstantAction {
public:
    using Ptr = std::shared_ptr<Hide>;
    static Ptr create();
    void execute() override;
};

}  // namespace eng
