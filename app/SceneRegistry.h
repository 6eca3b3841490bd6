#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

// Scene factories by class name, for the executable's option that opens one
// named scene and for the launch's first scene.
class SceneRegistry {
public:
    using Factory = std::function<eng::Scene::Ptr()>;
    // What the launch runs first when nothing else is asked for.
    static constexpr const char* kFirstScene = "SceneSplash";

    // Null when no scene of that name is known.
    static Factory find(const std::string& name);
    static std::vector<std::string> names();
};
