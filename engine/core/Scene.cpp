/*
 * Sets a scene's size from the Director once, in init(), and keeps its centred anchor out of
 * positioning.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Scene::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

Scene::Ptr Scene::create() { return Node::create<Scene>(); }

}  // namespace eng
