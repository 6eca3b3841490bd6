#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE06_OBJECTS(X)                                \
    X(Surati, kSuratiSound, 520, 241, 100, 300)           \
    X(KakakSurati, kKakakSuratiSound, 201, 241, 120, 300) \
    X(Monyet, kMonyetSound, 74, 551, 150, 100)            \
    X(OrangDatang, kOrangDatangSound, 387, 298, 100, 100) \
    X(Kelinci, kKelinciSound, 649, 311, 70, 70)           \
    X(PembeliSawi, kSawiPutih, 10, 168, 120, 120)         \
    X(Terong, kTerongSound, 96, 83, 100, 80)              \
    X(Labu, kLabuSound, 8, -18, 150, 100)                 \
    X(Kulbis, kKulbisSound, 297, 87, 150, 100)            \
    X(PembeliIkan, kIbuBeliSayur, 737, 374, 120, 200)     \
    X(Ikan, kIkanSound, 800, 298, 70, 70)                 \
    X(PembeliNanas, kIbuBeliNanas, 891, 218, 100, 200)    \
    X(Rambutan, kRambutanSound, 663, 30, 150, 150)        \
    X(Salak, kSalakSound, 818, 136, 180, 80)

// Page six: the edge of the market, where Rupaksa talks to his sister
// Surati; newcomers, a monkey with a duku fruit, a rabbit, market goods and
// two buyers around them.
class Scene06 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene06, SCENE06_OBJECTS)

private:
    // A fruit sheet hops above its container, then shows its second frame
    // for a while.
    void hopFruit(int object, int row, int sheet, void (Scene06::*sound)(), void (Scene06::*finish)());
};
