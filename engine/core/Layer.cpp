/*
 * Sets up layers of the design size and one that paints itself in a single colour. The colour's
 * alpha is kept as the node's opacity, and draw() fills the layer's box with the displayed colour.
 */
#include "engine/core/Layer.h"

#include "engine/core/Canvas.h"
#include "engine/core/Director.h"

namespace eng {

Layer::Layer() {
    // With the anchor ignored for placement, the position is the bottom-left corner; the anchor
    // itself stays at the centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

std::string Layer::typeName() const { return Node::typeName(); }

LayerColor::LayerColor() {
    // Its colour fills the layer; it does not tint what the layer holds.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

LayerColor::Ptr LayerColor::create(Color4B color) {
    return create(color, Director::getInstance().getWinSize());
}

LayerColor::Ptr LayerColor::create(Color4B color, Size size) {
    auto layer = Node::create<LayerColor>();
    layer->setContentSize(size);
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

void LayerColor::draw(Canvas& canvas, const Transform& world) const {
    const Size box = getContentSize();
    canvas.drawQuad(world, {0, 0, box.width, box.height}, nullptr, {}, getDisplayedColor4());
}

}  // namespace eng
