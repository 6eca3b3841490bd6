#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "frame/SceneResource.h"

struct StoryPageData;

// Every scene of the program, once: its class name, its factory and the
// resources it names. The executable's scene lookup, the resource registry
// (and so the placeholder generator) and the links between scenes read it.
// A scene not built yet keeps its row with no factory; a link to it finds no
// scene to go to.
class SceneCatalogue {
public:
    using Factory = std::function<eng::Scene::Ptr()>;
    struct Row {
        const char* name;                          // the layer's class name
        eng::Scene::Ptr (*factory)();              // null: not built yet
        const StoryPageData& (*page)();            // story pages: the tables their resources come from
        std::span<const SceneResource> resources;  // what else the scene names
    };

    SceneCatalogue() = delete;

    static std::span<const Row> rows();
    // Null when no row has that name.
    static const Row* row(std::string_view name);
    // What a link to `name` opens: the row's factory or the stand-in a test
    // put in its place; empty when there is none.
    static Factory find(std::string_view name);
    // The factory a link to `name` calls, to be replaced (tests).
    static Factory& link(std::string_view name);
    // Every link back to the rows' factories.
    static void reset();
    // The names of the scenes that can be opened.
    static std::vector<std::string> built();
};
