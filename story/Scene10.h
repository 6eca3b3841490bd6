#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE10_OBJECTS(X)                        \
    X(Buaya, kBuayaSound, 273, 262, 250, 150)     \
    X(Monyet, kMonyetSound, -13, 258, 100, 100)   \
    X(Surati, kSuratiSound, 630, 161, 150, 200)   \
    X(Harimau, kHarimauSound, 798, 449, 120, 120) \
    X(Raden, kRaja, 803, 182, 200, 250)

// Page ten: the bank of the muddy river, where Raden Banterang drags Surati;
// a crocodile, a monkey and a tiger look on.
class Scene10 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene10, SCENE10_OBJECTS)
};
