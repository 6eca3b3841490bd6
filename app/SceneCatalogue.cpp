/*
 * Answers lookups of a scene by its class name from one constant table, with a small map of
 * replacements laid over it. A lookup through find tries the map first and falls back to the table
 * row, while rows, row and built read the table alone and never see a replacement. The map gains
 * an entry when link is called and loses them all in reset, so it is state shared by the whole
 * process.
 */
#include "app/SceneCatalogue.h"

#include <map>

#include "games/SceneGameDressUpSingle.h"
#include "games/SceneGameMemory.h"
#include "games/SceneGameSticker.h"
#include "games/SceneGameTepatCepat.h"
#include "games/SceneResult.h"
#include "scenes/SceneBye.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneMore.h"
#include "scenes/ScenePersetujuan.h"
#include "scenes/SceneSetting.h"
#include "scenes/SceneSplash.h"
#include "scenes/SceneTamat.h"
#include "story/Scene01.h"
#include "story/Scene02.h"
#include "story/Scene03.h"
#include "story/Scene04.h"
#include "story/Scene05.h"
#include "story/Scene06.h"
#include "story/Scene07.h"
#include "story/Scene08.h"
#include "story/Scene09.h"
#include "story/Scene10.h"
#include "story/Scene11.h"
#include "story/Scene12.h"

namespace {

using Row = SceneCatalogue::Row;

// A scene is one row here. A row with a null factory is a scene not built
// yet: fill in its factory and resources (a page: its pageData) when it is.
constexpr Row kRows[] = {
    {"SceneSplash", &SceneSplash::scene, nullptr, SceneSplash::kResources},
    {"SceneMenu", &SceneMenu::scene, nullptr, SceneMenu::kResources},
    {"ScenePersetujuan", &ScenePersetujuan::scene, nullptr, ScenePersetujuan::kResources},
    {"SceneSetting", &SceneSetting::scene, nullptr, SceneSetting::kResources},
    {"SceneMore", &SceneMore::scene, nullptr, SceneMore::kResources},
    {"SceneBye", &SceneBye::scene, nullptr, SceneBye::kResources},
    {"Scene01", &Scene01::scene, &Scene01::pageData, {}},
    {"Scene02", &Scene02::scene, &Scene02::pageData, {}},
    {"Scene03", &Scene03::scene, &Scene03::pageData, {}},
    {"Scene04", &Scene04::scene, &Scene04::pageData, {}},
    {"Scene05", &Scene05::scene, &Scene05::pageData, {}},
    {"Scene06", &Scene06::scene, &Scene06::pageData, {}},
    {"Scene07", &Scene07::scene, &Scene07::pageData, {}},
    {"Scene08", &Scene08::scene, &Scene08::pageData, {}},
    {"Scene09", &Scene09::scene, &Scene09::pageData, {}},
    {"Scene10", &Scene10::scene, &Scene10::pageData, {}},
    {"Scene11", &Scene11::scene, &Scene11::pageData, {}},
    {"Scene12", &Scene12::scene, &Scene12::pageData, {}},
    {"SceneTamat", &SceneTamat::scene, nullptr, SceneTamat::kResources},
    {"SceneGameMemory", &SceneGameMemory::scene, nullptr, SceneGameMemory::kResources},
    {"SceneGameTepatCepat", &SceneGameTepatCepat::scene, nullptr, SceneGameTepatCepat::kResources},
    {"SceneGameSticker", &SceneGameSticker::scene, nullptr, SceneGameSticker::kResources},
    {"SceneGameDressUpSingle", &SceneGameDressUpSingle::scene, nullptr, SceneGameDressUpSingle::kResources},
    {"SceneResult", &SceneResult::scene, nullptr, SceneResult::kResources},
};

// Made on first use. The std::less<> comparator lets find take a string_view without building a
// string for each lookup.
std::map<std::string, SceneCatalogue::Factory, std::less<>>& links() {
    static std::map<std::string, SceneCatalogue::Factory, std::less<>> l;
    return l;
}

// An unknown name and a row with a null factory both end as an empty function, so a caller has one
// test to make for either.
SceneCatalogue::Factory rowFactory(std::string_view name) {
    const Row* r = SceneCatalogue::row(name);
    return r && r->factory ? SceneCatalogue::Factory(r->factory) : SceneCatalogue::Factory();
}

}  // namespace

std::span<const Row> SceneCatalogue::rows() { return kRows; }

// A linear scan, and names must match exactly, case included. The pointer leads into the constant
// table, so it stays good for the life of the process.
const Row* SceneCatalogue::row(std::string_view name) {
    for (const Row& r : kRows) {
        if (name == r.name) return &r;
    }
    return nullptr;
}

// An entry in the map wins even when its function is empty: clearing the reference from
// link("Scene05") makes that page unreachable until reset.
SceneCatalogue::Factory SceneCatalogue::find(std::string_view name) {
    const auto it = links().find(name);
    return it != links().end() ? it->second : rowFactory(name);
}

// The first call for a name copies the row's factory into the map, so a caller that only reads the
// reference sees the normal one. A name without a row gets an empty entry, which can then be
// filled. Map nodes don't move, so the reference survives later calls of link, but not reset.
SceneCatalogue::Factory& SceneCatalogue::link(std::string_view name) {
    auto& l = links();
    auto it = l.find(name);
    if (it == l.end()) it = l.emplace(std::string(name), rowFactory(name)).first;
    return it->second;
}

// Destroys the entries, so references handed out by link must not be used afterwards.
void SceneCatalogue::reset() { links().clear(); }

// Names come in table order, which is also the order the command line lists them in.
std::vector<std::string> SceneCatalogue::built() {
    std::vector<std::string> out;
    for (const Row& r : kRows) {
        if (r.factory) out.emplace_back(r.name);
    }
    return out;
}
