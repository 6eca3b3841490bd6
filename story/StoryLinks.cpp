/*
 * Turns page numbers and the two special links into catalogue scene names, and passes on the
 * catalogue's own factory references for them.
 */
#include "story/StoryLinks.h"

#include <cstdio>

#include "story/StoryPageData.h"

namespace {

constexpr const char* kMenu = "SceneMenu";
constexpr const char* kEnding = "SceneTamat";

}  // namespace

StoryLinks::Factory& StoryLinks::menu() { return SceneCatalogue::link(kMenu); }
StoryLinks::Factory& StoryLinks::ending() { return SceneCatalogue::link(kEnding); }

StoryLinks::Factory& StoryLinks::page(int number) {
    const std::string name = target(number);
    if (number < 1 || name.empty()) {
        // One shared object, emptied on each such call, so a factory assigned through an earlier
        // result does not carry over to the next invalid number.
        static Factory none;
        none = {};
        return none;
    }
    return SceneCatalogue::link(name);
}

std::string StoryLinks::target(int link) {
    if (link == PageLink::kMenu) return kMenu;
    if (link == PageLink::kEnding) return kEnding;
    if (link < 1 || link > 12) return {};
    char name[16];
    std::snprintf(name, sizeof name, "Scene%02d", link);
    return name;
}

void StoryLinks::reset() { SceneCatalogue::reset(); }
