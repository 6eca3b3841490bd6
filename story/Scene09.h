#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE09_OBJECTS(X)                       \
    X(Api, kApiSound, 288, 590, 100, 100)        \
    X(Surati, kSuratiSound, 541, 264, 150, 250)  \
    X(Kemoceng, kRambutan, 354, 152, 100, 100)   \
    X(Bantal, kGulingSound, 408, 47, 150, 100)   \
    X(Selimut, kGulingSound, 825, 258, 100, 100) \
    X(Guling, kJamur, 852, 362, 100, 100)        \
    X(Bunga, kSalak, 20, 324, 100, 100)          \
    X(Kipas, kKipasSound, 24, 217, 100, 100)     \
    X(Raden, kRajaMarah, 149, 83, 200, 500)

// Page nine: the bedroom by candlelight, where Raden Banterang finds the red
// headband under his wife's pillow; a candle that a touch puts out and
// lights again, a bolster, a pillow, a blanket, a feather duster, a fan and
// a rose in a vase.
class Scene09 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene09, SCENE09_OBJECTS)
    void sKapuk();

    // True while the candle burns; only the candle's animation flips it.
    bool flameLit = true;
};
