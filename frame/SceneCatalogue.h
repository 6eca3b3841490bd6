#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "frame/SceneResource.h"

// Where a scene's name leads: every scene of the program once, as a table of
// rows handed in at start (the table itself lives with the application), and
// the links that open them. A screen leaves for a scene by its name here, so
// no screen names another's class; tests put stand-ins in place of a row's
// factory, or install a table of their own.
class SceneCatalogue {
public:
    using Factory = std::function<eng::Scene::Ptr()>;
    struct Row {
        const char* name;                          // the layer's class name
        eng::Scene::Ptr (*factory)();              // null: a name that opens nothing
        std::span<const SceneResource> resources;  // what else the scene names
    };

    SceneCatalogue() = delete;

    // The table every lookup reads from now on, with every link back to its
    // factories. The rows must outlive their use (a static table).
    static void install(std::span<const Row> rows);
    // A table with rows is installed: without one no scene has anywhere to go.
    static bool installed();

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
    // The names of the scenes that can be opened, in table order.
    static std::vector<std::string> built();
};
