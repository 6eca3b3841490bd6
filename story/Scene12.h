#pragma once
#include <array>

#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE12_OBJECTS(X)                     \
    X(Bebek, kBebekSound, 521, 440, 100, 100)  \
    X(Jamur, kJamurSound, 912, 70, 100, 100)   \
    X(Raden, kRajaNangis, 628, 164, 200, 150)  \
    X(Keris, kKerisSound, 613, 60, 100, 100)   \
    X(Siput, kSiputSound, 774, 330, 100, 100)  \
    X(Surati, kSuratiBunga, 241, 84, 200, 200) \
    X(Ikan, kIkanSound, 3, 176, 150, 150)

// Page twelve, the last: the river after Surati's death, Raden Banterang
// weeping with his dagger beside him, a fish, a duck, a mushroom and a snail;
// touching Surati plays the climax, forty flowers rising out of her.
class Scene12 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene12, SCENE12_OBJECTS)

    static constexpr int kFlowers = 40;
    // Where each flower jumps to, in flower order.
    static const std::array<eng::Vec2, kFlowers>& flowerTargets();
    // Surati's place, where the flowers start and rest.
    static constexpr eng::Vec2 kFlowerHome{352, 212};
    // Part numbers in the picture table, from 1: Surati, then the flowers.
    static constexpr int kSuratiPart = 19;
    static constexpr int kFirstFlowerPart = 20;

    // Further sounds of the mushroom and the fish.
    void sJamurCruink();
    void sIkanNaik();
};
