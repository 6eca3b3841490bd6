/*
 * Keeps its own short list of story pages with their factories and searches it by exact name. Both
 * functions read the same list, so each name given by names is one that find can open.
 */
#include "app/SceneRegistry.h"

#include <utility>

#include "engine/core/Log.h"
#include "story/Scene01.h"
#include "story/Scene02.h"
#include "story/Scene03.h"
#include "story/Scene04.h"
#include "story/Scene05.h"
#include "story/Scene06.h"
#include "story/Scene10.h"
#include "story/Scene11.h"
#include "story/Scene12.h"

namespace {

struct Entry {
    const char* name;
    SceneRegistry::Factory factory;
};

// Built on the first call and constant from then on.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        {"Scene01", &Scene01::scene},
        {"Scene02", &Scene02::scene},
        {"Scene03", &Scene03::scene},
        {"Scene04", &Scene04::scene},
        {"Scene05", &Scene05::scene},
        {"Scene06", &Scene06::scene},
        {"Scene10", &Scene10::scene},
        {"Scene11", &Scene11::scene},
        {"Scene12", &Scene12::scene},
    };
    return list;
}

}  // namespace

// The returned function is a copy; an unknown name gives an empty one, to be tested before
// calling.
SceneRegistry::Factory SceneRegistry::find(const std::string& name) {
    for (const auto& e : entries()) {
        if (name == e.name) return e.factory;
    }
    return nullptr;
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> out;
    for (const auto& e : entries()) out.emplace_back(e.name);
    return out;
}
