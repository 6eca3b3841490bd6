#pragma once
#include <string>
#include <utility>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace kaltest {

// Stands in for a scene a screen leads to; its name shows in scene changes.
class StandIn : public eng::Layer {
public:
    explicit StandIn(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }
    static eng::Scene::Ptr scene(const std::string& name) {
        auto s = eng::Scene::create();
        s->addChild(eng::Node::create<StandIn>(name), 0, 1);
        return s;
    }

private:
    std::string name_;
};

}  // namespace kaltest
