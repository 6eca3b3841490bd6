#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE11_OBJECTS(X)                          \
    X(Tupai, kSigung, 768, 535, 100, 100)           \
    X(Raden, kRajaMarah, 634, 117, 200, 400)        \
    X(Surati, kSuratiSumpah, 415, 184, 150, 400)    \
    X(Kepiting, kKepitingSound, 294, 120, 100, 100) \
    X(Daun1, kDaunSungai, 71, 385, 100, 100)        \
    X(Daun2, kDaunSungai, 124, 207, 100, 100)

// Page eleven: Surati's oath by the river, Raden Banterang with his keris, a
// crab, two leaves on the water and a small animal in the tree.
class Scene11 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene11, SCENE11_OBJECTS)
};
