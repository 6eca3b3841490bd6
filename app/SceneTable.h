#pragma once
#include "frame/SceneCatalogue.h"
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
#include "story/StoryPages.h"

// Every scene of the program, once: its class name, its factory and the
// resources it names, and for a story page the table it is built from. The
// start hands both tables in; the scene lookup, the links between scenes, the
// resource registry (and so the placeholder generator) read them. A new scene
// is one file pair and its row here; a new page also its page row.
//
// Kept to this header, with nothing to link of its own, so the tests of the
// scenes' layer install the real tables too.
struct SceneTable {
    using Row = SceneCatalogue::Row;
    static constexpr Row kRows[] = {
        {"SceneSplash", &SceneSplash::scene, SceneSplash::kResources},
        {"SceneMenu", &SceneMenu::scene, SceneMenu::kResources},
        {"ScenePersetujuan", &ScenePersetujuan::scene, ScenePersetujuan::kResources},
        {"SceneSetting", &SceneSetting::scene, SceneSetting::kResources},
        {"SceneMore", &SceneMore::scene, SceneMore::kResources},
        {"SceneBye", &SceneBye::scene, SceneBye::kResources},
        {"Scene01", &Scene01::scene, {}},
        {"Scene02", &Scene02::scene, {}},
        {"Scene03", &Scene03::scene, {}},
        {"Scene04", &Scene04::scene, {}},
        {"Scene05", &Scene05::scene, {}},
        {"Scene06", &Scene06::scene, {}},
        {"Scene07", &Scene07::scene, {}},
        {"Scene08", &Scene08::scene, {}},
        {"Scene09", &Scene09::scene, {}},
        {"Scene10", &Scene10::scene, {}},
        {"Scene11", &Scene11::scene, {}},
        {"Scene12", &Scene12::scene, {}},
        {"SceneTamat", &SceneTamat::scene, SceneTamat::kResources},
        {"SceneGameMemory", &SceneGameMemory::scene, SceneGameMemory::kResources},
        {"SceneGameTepatCepat", &SceneGameTepatCepat::scene, SceneGameTepatCepat::kResources},
        {"SceneGameSticker", &SceneGameSticker::scene, SceneGameSticker::kResources},
        {"SceneGameDressUpSingle", &SceneGameDressUpSingle::scene, SceneGameDressUpSingle::kResources},
        {"SceneResult", &SceneResult::scene, SceneResult::kResources},
    };

    // The pages' own tables, in page order.
    static constexpr StoryPages::Page kPages[] = {
        {"Scene01", &Scene01::pageData}, {"Scene02", &Scene02::pageData}, {"Scene03", &Scene03::pageData},
        {"Scene04", &Scene04::pageData}, {"Scene05", &Scene05::pageData}, {"Scene06", &Scene06::pageData},
        {"Scene07", &Scene07::pageData}, {"Scene08", &Scene08::pageData}, {"Scene09", &Scene09::pageData},
        {"Scene10", &Scene10::pageData}, {"Scene11", &Scene11::pageData}, {"Scene12", &Scene12::pageData},
    };

    SceneTable() = delete;

    static void install() {
        SceneCatalogue::install(kRows);
        StoryPages::install(kPages);
    }
};
