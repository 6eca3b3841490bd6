#pragma once
#include <functional>

#include "engine/core/Scene.h"

// The factories the pages' leaving steps call: the menu, the ending scene and
// each page by number. Scenes built later plug themselves in here; tests put
// stand-ins in. An empty factory yields no scene.
class StoryLinks {
public:
    using Factory = std::function<eng::Scene::Ptr()>;
    StoryLinks() = delete;

    static Factory& menu();
    static Factory& ending();
    // Pages 1..12; any other number gets an empty factory of its own.
    static Factory& page(int number);

    // The factory for a link of a page's table (PageLink numbers).
    static eng::Scene::Ptr open(int link);
    // Back to the factories the program has (tests).
    static void reset();
};
