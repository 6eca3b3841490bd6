#pragma once
#include "engine/core/Node.h"

namespace eng {

// The root of a running tree. Its size is the design size.
class Scene : public Node {
public:
    using Ptr = std::shared_ptr<Scene>;
    Scene();
    bool init() override;
    static Ptr create();
    std::string typeName() const override { return "Scene"; }
};

}  // namespace eng
