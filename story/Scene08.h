#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
// The headband has no sound and an animation that does nothing.
#define SCENE08_OBJECTS(X)                      \
    X(IkatKepala, kNoSound, 337, 435, 100, 100) \
    X(Kakak, kKakakSound, 277, 90, 150, 400)    \
    X(Raden, kRajaTerhenyak, 541, 97, 150, 400) \
    X(Jamur, kJamurSound, 116, 177, 100, 100)   \
    X(Patung, kPatungSound, 44, 293, 100, 150)  \
    X(Burung, kBurungSound, 13, 611, 100, 100)

// Page eight: in the forest a ragged man, Surati's brother, tells Raden
// Banterang of the headband under her pillow; a statue with its shield, a
// tree with a perched bird, two mushrooms and ten birds flying across the sky.
class Scene08 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene08, SCENE08_OBJECTS)
    void sTameng();
    void sBurungBlekok();

protected:
    // The ten birds' flight, from the opening on.
    void startAmbient() override;
};
