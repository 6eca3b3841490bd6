#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE04_OBJECTS(X)                      \
    X(Buah, kBuahSound, 0, 155, 150, 120)       \
    X(Kuda, kKudaSound, 205, 247, 200, 150)     \
    X(Rodadepan, kRoda, 559, 168, 120, 120)     \
    X(RodaBelakang, kRoda, 816, 161, 120, 120)  \
    X(Surati, kSuratiSound, 680, 425, 100, 100) \
    X(Raden, kRaja, 786, 425, 120, 150)         \
    X(Penonton1, kSiul, 309, 403, 100, 100)     \
    X(Penonton2, kHisteris, 413, 410, 100, 150) \
    X(Penonton3, kGadis, 570, 400, 100, 100)

// Page four: the wedding of Raden Banterang and Surati, riding in a
// horse-drawn carriage past three cheering spectators, a bowl of fruit in
// front.
class Scene04 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene04, SCENE04_OBJECTS)

private:
    // Two full turns back and then exactly upright.
    void turnWheel(int object, int row, void (Scene04::*sound)(), void (Scene04::*finish)());
};
