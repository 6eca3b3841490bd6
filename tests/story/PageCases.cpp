#include "PageCases.h"

#include "story/Scene01.h"
#include "story/Scene04.h"
#include "story/Scene06.h"

namespace kaltest {

const std::vector<PageCase>& pageCases() {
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
        {"page four",
         &Scene04::scene,
         &Scene04::pageData(),
         {{"sfx/vid04a.ogg", 0.5}, {"sfx/vid04b.ogg", 6.0}, {"sfx/vid04c.ogg", 12.7}},
         19.6,
         5,
         {0, 1.1, 4.7, 6.7, 8.7, 11.1, 13.5, 14.5, 15.7},
         {
             {0, {{"sfx/s4Buah.ogg", 0}}, 1.1, {28, 29, 30, 31}},
             {1, {{"sfx/s4Kuda.ogg", 0}}, 3.6, {15, 16, 17, 21, 22, 26}},
             {2, {{"sfx/s4Roda.ogg", 0}}, 2.0, {13}},
             {3, {{"sfx/s4Roda.ogg", 0}}, 2.0, {14}},
             {4, {{"sfx/s4Surati.ogg", 0}}, 2.4, {9, 10, 11}},
             {5, {{"sfx/s4Raja.ogg", 0}}, 2.4, {7, 8}},
             {6, {{"sfx/s4PenontonSiul.ogg", 0}}, 1.0, {}},
             {7, {{"sfx/s4PenontonHisteris.ogg", 0}}, 1.2, {2}},
             {8, {{"sfx/s4PenontonGadis.ogg", 0}}, 1.2, {4}},
         }},
        {"page six",
         &Scene06::scene,
         &Scene06::pageData(),
         {{"sfx/vid06a.ogg", 0.5}, {"sfx/vid06b.ogg", 6.2}, {"sfx/vid06c.ogg", 12.4}, {"sfx/vid06d.ogg", 19.0}},
         25.6,
         7,
         {0, 2.2, 5.4, 9.2, 14.2, 21.4, 22.6, -1, -1, -1, -1, -1, -1, -1},
         {
             {0, {{"sfx/s6Surati.ogg", 0}}, 2.2, {44, 45, 46, 47, 48}},
             {1, {{"sfx/s6KakakSurati.ogg", 0}}, 3.2, {7, 11, 12}},
             {2, {{"sfx/s6Monyet.ogg", 0}}, 3.8, {4, 5}},
             {3, {{"sfx/s6OrangDatang.ogg", 0}}, 5.0, {2, 3}},
             {4,
              {{"sfx/s6Kelinci.ogg", 0.6}, {"sfx/s6Kelinci.ogg", 1.5}, {"sfx/s6Kelinci.ogg", 2.4},
               {"sfx/s6Kelinci.ogg", 3.3}, {"sfx/s6Kelinci.ogg", 4.2}, {"sfx/s6Kelinci.ogg", 5.1},
               {"sfx/s6Kelinci.ogg", 6.0}, {"sfx/s6Kelinci.ogg", 6.9}},
              7.2, {21}},
             {5, {{"sfx/s6SawiPutih.ogg", 0}}, 1.2, {42, 43}},
             {6, {{"sfx/s6Terong.ogg", 0}, {"sfx/s6Terong.ogg", 2.0}}, 3.8, {49, 50, 51, 52, 53, 54, 55}},
             // Clear of the Prev button, which covers the rectangle's centre.
             {7, {{"sfx/s6Labu.ogg", 0}}, 0.6, {57}, eng::Vec2{120, 30}},
             {8, {{"sfx/s6Kulbis.ogg", 0}}, 1.4, {23, 24, 25, 26, 27}},
             {9, {{"sfx/s5IbuBeliSayur.ogg", 0}}, 1.4, {31}},
             {10, {{"sfx/s6Ikan.ogg", 0}}, 1.3, {15, 16, 17, 18, 19, 20}},
             {11, {{"sfx/s5IbuBeliNanas.ogg", 0}}, 0.8, {36}},
             {12, {{"sfx/s6Rambutan.ogg", 0}}, 2.6, {39}},
             {13, {{"sfx/s6Salak.ogg", 0}}, 2.6, {41}},
         }},
    };
    return cases;
}

}  // namespace kaltest
