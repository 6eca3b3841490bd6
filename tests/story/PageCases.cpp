/*
 * Holds the expected behaviour of the built pages as plain data, so that the tests loop over pages
 * and objects instead of repeating the checks. The table is made on the first call, and each later
 * call returns the same one. The page tests take an object's sounds, busy time, moving rows and
 * touch point from it, and open the page through the factory stored beside them. Expected times in
 * the object rows count from the touch, those of the clips and automatic starts from the opening.
 */
#include "PageCases.h"

#include "story/Scene01.h"
#include "story/Scene05.h"

namespace kaltest {

// Object rows stand in the order of their indexes, from 0 without gaps, and the automatic starts
// have one entry for each object. The automatic test relies on both, as it reads busy times and
// starts by position.
const std::vector<PageCase>& pageCases() {
    // The automatic starts follow from the busy times: on page one object 0 is busy for 3.0 s, so
    // object 1 starts at 3.0, and its 2.4 s put object 2 at 5.4. Object 12 starts at 23.5 and
    // would finish at 27.7, past the timeline's end at 24.0, so the objects after it have -1. A
    // changed busy time therefore shifts each later start.
    static const std::vector<PageCase> cases = {
        {"page one",
         &Scene01::scene,
         &Scene01::pageData(),
         {{"sfx/vid01a.ogg", 0.5}, {"sfx/vid01b.ogg", 7.0}, {"sfx/vid01c.ogg", 13.6}, {"sfx/vid01d.ogg", 17.0}},
         24.0,
         2,
         {0, 3.0, 5.4, 6.8, 7.8, 8.8, 9.8, 11.2, 12.6, 14.0, 15.0, 19.2, 23.5, -1, -1, -1, -1, -1},
         {
             {0, {{"sfx/s2Talas.ogg", 0}, {"sfx/s1Kumbang.ogg", 0}, {"sfx/s2Talas.ogg", 1.6}, {"sfx/s2Talas.ogg", 3.2}},
              3.0, {2, 3, 33}},
             {1, {{"sfx/s1RusaMakan.ogg", 0}}, 2.4, {29, 32}},
             {2, {{"sfx/s1KuraNgumpet.ogg", 0}}, 1.4, {}},
             {3, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {5}},
             {4, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {6}},
             {5, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {7}},
             {6, {{"sfx/s1RajaMemanah.ogg", 0}}, 1.4, {47, 48, 49}},
             {7, {{"sfx/s1PengawalPedang.ogg", 0}}, 1.4, {39, 40, 41}},
             {8, {{"sfx/s1PengawalJongkok.ogg", 0}}, 1.4, {44}},
             {9, {}, 1.0, {}},
             {10, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {15, 16}},
             {11, {{"sfx/s1Dandelion.ogg", 0}}, 4.3, {17, 18, 19}},
             {12, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {22, 23}},
             {13, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {8, 9}},
             {14, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {10, 11}},
             {15, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {12}},
             {16, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {13}},
             {17, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {14}},
         }},
        {"page five",
         &Scene05::scene,
         &Scene05::pageData(),
         {{"sfx/vid05a.ogg", 0.5}, {"sfx/vid05b.ogg", 5.5}, {"sfx/vid05c.ogg", 12.1}, {"sfx/vid05d.ogg", 18.1}},
         20.7,
         6,
         {0, 1.6, 2.8, 5.4, 6.7, 7.5, 11.3, 13.1, 15.2, 16.7, 17.7, 19.7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {
             {0, {{"sfx/s5Surati.ogg", 0}}, 1.6, {80, 83, 84}},
             {1, {{"sfx/s5KakakSurati.ogg", 0}}, 1.2, {32, 34}},
             {2, {{"sfx/s5PembeliIkan.ogg", 0}}, 2.6, {43, 44}},
             {3, {{"sfx/s6Ikan.ogg", 0}}, 1.3, {19, 20, 21, 22, 23, 24}},
             {4, {{"sfx/s5IbuBeliNanas.ogg", 0}}, 0.8, {29}},
             {5, {{"sfx/s5PenjualNanas.ogg", 0}}, 3.8, {36, 37, 38, 39, 40, 57, 58}},
             {6, {{"sfx/s5PenjualIkan.ogg", 0}}, 1.8, {15, 16}},
             {7, {{"sfx/s5Salak.ogg", 0}, {"sfx/s5Salak2.ogg", 0.8}}, 2.1,
              {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 125, 126, 127}},
             {8, {{"sfx/s5Alpukat.ogg", 0}}, 1.5, {117, 118, 119, 120, 121, 122, 123, 124}},
             // Clear of the Next button, which covers the rectangle's centre.
             {9, {{"sfx/s4Buah.ogg", 0}}, 1.0, {114, 115, 116}, eng::Vec2{980, 92}},
             // The rectangle's centre is off the screen.
             {10, {{"sfx/s5Pisang.ogg", 0}}, 2.0, {59, 60, 61}, eng::Vec2{1000, 200}},
             {11, {{"sfx/s6SawiPutih.ogg", 0}}, 1.3, {53, 54}},
             {12, {{"sfx/s6Kulbis.ogg", 0}}, 1.6, {85, 86, 87, 88, 89, 90, 91}},
             {13, {{"sfx/s6Kulbis.ogg", 0}}, 1.4, {107, 108, 109, 110, 111}},
             {14, {{"sfx/s5Labu.ogg", 0}, {"sfx/s5Labu.ogg", 0.4}, {"sfx/s5Labu.ogg", 0.8}}, 1.2, {105, 106}},
             {15, {{"sfx/s6Terong.ogg", 0}, {"sfx/s6Terong.ogg", 2.0}}, 3.8, {73, 74, 75, 76, 77, 78, 79}},
             {16, {{"sfx/s5IbuBeliSayur.ogg", 0}}, 0.8, {45, 46, 47, 48, 49}},
             {17, {{"sfx/s5IbuJualSayur.ogg", 0}}, 0.8, {55}},
             // Clear of the Prev button, which covers the rectangle's centre.
             {18, {{"sfx/s5Tomat.ogg", 0}}, 1.8, {93, 94, 95, 96, 97, 98, 99, 100, 101}, eng::Vec2{110, 100}},
             {19, {{"sfx/s5Ayam1.ogg", 1.0}}, 1.4, {10, 11}},
             {20, {{"sfx/s5Ayam2.ogg", 1.0}}, 1.4, {12}},
             {21, {{"sfx/s5JagalAyam.ogg", 0.4}, {"sfx/s5JagalAyam.ogg", 1.2}, {"sfx/s5JagalAyam.ogg", 2.0}}, 2.4,
              {8}},
         }},
    };
    return cases;
}

}  // namespace kaltest
