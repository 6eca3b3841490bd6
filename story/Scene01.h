#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE01_OBJECTS(X)                            \
    X(DaunTalas, kTalas, 14, 628, 200, 120)           \
    X(Rusa, kRusaMakan, 99, 317, 150, 150)            \
    X(Kura, kKuraNgumpet, 328, 504, 100, 100)         \
    X(Bunga1, kBunga, 498, 506, 80, 80)               \
    X(Bunga2, kBunga, 349, 389, 80, 80)               \
    X(Bunga3, kBunga, 86, 486, 60, 60)                \
    X(Raden, kRajaMemanah, 769, 301, 120, 300)        \
    X(Pengawal1, kPengawalJongkok, 896, 91, 100, 300) \
    X(Pengawal2, kPengawalPedang, 664, 315, 100, 150) \
    X(Pohon, kStar, 622, 613, 400, 150)               \
    X(Dandelion1, kDandelion, 39, 554, 80, 60)        \
    X(Dandelion2, kDandelion, 127, 551, 70, 70)       \
    X(Dandelion3, kDandelion, 2, 418, 80, 80)         \
    X(Dandelion4, kDandelion, 256, 453, 70, 70)       \
    X(Dandelion5, kDandelion, 223, 242, 70, 70)       \
    X(Dandelion6, kDandelion, 453, 420, 70, 70)       \
    X(Dandelion7, kDandelion, 5, 276, 70, 70)         \
    X(Dandelion8, kDandelion, 299, 190, 70, 70)

// Page one: Raden Banterang with his bow and two guards, and around them a
// deer, flowers, a turtle, a beetle on a taro leaf and dandelions.
class Scene01 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene01, SCENE01_OBJECTS)

    void sKumbang();

private:
    void playFlower(int object, int row, void (Scene01::*sound)(), void (Scene01::*finish)());
    // Blows away the seeds of dandelion 1..8 and brings them back.
    void blowDandelion(int dandelion);
};
