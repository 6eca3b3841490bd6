#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE03_OBJECTS(X)                                   \
    X(Labalaba, kLabalabaSound, 463, 261, 100, 100)          \
    X(Trenggiling, kTrenggilingSound, 702, 231, 130, 100)    \
    X(Ular, kUlarSound, 0, 0, 0, 0) /* placed at creation */ \
    X(Burung, kBurungSound, 465, 536, 100, 100)              \
    X(Pohon, kTalasSound, 271, 639, 750, 150)                \
    X(Surati, kSuratiSound, 285, 202, 100, 250)              \
    X(Raden, kRajaSound, 177, 206, 100, 250)

// Page three: on a forest bridge Surati tells the prince who she is; a
// spider, a pangolin, a snake, a woodpecker, the tree's falling leaves,
// Surati and the prince answer a touch.
class Scene03 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene03, SCENE03_OBJECTS)

    bool init() override;
};
