#pragma once
#include "engine/core/Action.h"

namespace eng {

// Makes the node visible at once.
class Show : public InstantAction {
public:
    using Ptr = std::shared_ptr<Show>;
    static Ptr create();
    void execute() override;
};

}  // namespace eng
