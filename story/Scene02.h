#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE02_OBJECTS(X)                       \
    X(Ikan, kIkanSound, 554, 150, 100, 100)      \
    X(Katak, kKatakSound, 419, 225, 100, 100)    \
    X(Capung, kCapungSound, 20, 252, 100, 100)   \
    X(Kapal, kKapalSound, 802, 144, 100, 100)    \
    X(BabiHutan, kBabiSound, 457, 404, 100, 100) \
    X(Surati, kSuratiSound, 663, 434, 100, 200)  \
    X(Raden, kRajaSound, 128, 66, 200, 300)      \
    X(DaunTalas, kTalasSound, -2, 379, 200, 180) \
    X(DaunSungai, kTerataiSound, 742, 249, 150, 100)

// Page two: the prince rests on a river bank by a waterfall and Surati comes
// by; a fish, a frog, a dragonfly, an orange-peel boat, a wild boar, Surati,
// the prince, taro leaves and a river leaf answer a touch.
class Scene02 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene02, SCENE02_OBJECTS)
};
