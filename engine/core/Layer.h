#pragma once
#include "engine/core/Node.h"

namespace eng {

// A full-screen node that scenes are made of; its bottom-left corner sits at
// its position and its size is the design size.
class Layer : public Node {
public:
    using Ptr = std::shared_ptr<Layer>;
    Layer();
    bool init() override;
    std::string typeName() const override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    using Ptr = std::shared_ptr<LayerColor>;
    LayerColor();
    static Ptr create(Color4B color);
    static Ptr create(Color4B color, Size size);
    std::string typeName() const override { return "LayerColor"; }
    void draw(Canvas& canvas, const Transform& world) const override;
};

}  // namespace eng
