#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE07_OBJECTS(X)                              \
    X(IkatKepala, kIkatKepalaSound, 521, 347, 100, 100) \
    X(Lonceng, kLoncengSound, 706, 519, 100, 100)       \
    X(Anjing, kAnjingSound, 302, 67, 100, 100)          \
    X(Tikus, kTikusSound, 237, 104, 60, 60)             \
    X(Almari, kLemariSound, 113, 108, 120, 120)         \
    X(Surati, kSuratiSound, 313, 236, 150, 300)         \
    X(Parfum, kParfumSound, 19, 219, 60, 60)            \
    X(Bedak, kBedakSound, 111, 235, 60, 60)             \
    X(Perhiasan, kPerhiasanSound, 2, 299, 150, 100)

// Page seven: Surati's room, where she hides the headband under her pillow
// and waits for her husband; a mirror, a cupboard, a dog, a mouse, two bells,
// perfume, powder and a jewellery box around her.
class Scene07 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene07, SCENE07_OBJECTS)
};
