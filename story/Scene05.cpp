/*
 * Describes a market page built from 128 pictures and animates its touch objects, from single
 * figures to whole groups of goods. The page has no frame sheets, so movement comes from turning,
 * shifting and hopping still pictures. Figures are cut into bodies, heads and arms that run
 * separate sequences side by side, while groups of goods go through staggered() or a loop that
 * delays each part a little more than the one before. Either way, one finish callback closes what
 * objectStarted() opened. Part numbers tie the file together: the animations, the mirrored parts
 * and the anchor order all refer to rows of the picture table by them.
 */
#include "story/Scene05.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1; a run is named by its
// first part.
enum Part {
    // Numbers are missing where a part is not moved by itself: the chicken seller fills rows 2 to
    // 8, and the right arm in row 8 is the part that chops.
    kChickenSellerRightArm = 8,
    kChoppingBoard = 10,
    kChicken1 = 11,
    kChicken2 = 12,
    kFishSellerShoulder = 13,
    kFishSellerHead = 15,
    kFishSellerHand = 16,
    // Code reaches the rest of a run by adding to its first name, so its rows must stay
    // consecutive: kFish1 + 5 is 24, the last fish.
    kFish1 = 19,  // to 24
    kPineappleBuyerRightArm = 28,
    kPineappleBuyerLeftArm = 29,
    kBrotherShoulder = 32,
    kBrotherHand = 34,
    kPineapple1 = 36,  // to 40
    kFishBuyerShoulder = 42,
    kFishBuyerHead = 43,
    kFishBuyerHand = 44,
    kCabbageBuyerBody = 45,
    kCabbageBuyerHead = 46,
    kCabbageBuyerVegetables = 47,
    kCabbageBuyerRightArm = 48,
    kCabbageBuyerLeftArm = 49,
    kCabbage1 = 53,
    kCabbage2 = 54,
    kVegetableSellerHand = 55,
    kFruitSellerHand = 57,
    kFruitSeller = 58,
    kBananas1 = 59,  // to 61
    // The snake fruit are named one by one because they hop out of table order, and because their
    // rows break off at 72 and go on at 125.
    kSnakeFruit1 = 62,
    kSnakeFruit2 = 63,
    kSnakeFruit3 = 64,
    kSnakeFruit4 = 65,
    kSnakeFruit5 = 66,
    kSnakeFruit6 = 67,
    kSnakeFruit7 = 68,
    kSnakeFruit8 = 69,
    kSnakeFruit9 = 70,
    kSnakeFruit10 = 71,
    kSnakeFruit11 = 72,
    // Rows 75, 76, 78 and 79 show loose vegetables between the napa cabbages. playAnimKulbis2()
    // takes all seven rows as kNapaCabbage1 + 0 to + 6, so the vegetables travel along.
    kNapaCabbage1 = 73,  // to 79, with the carried vegetables among them
    kSuratiRightShoulder = 80,
    kSuratiLeftShoulder = 82,
    kSuratiRightHand = 83,
    kSuratiLeftHand = 84,
    kEggplant1 = 85,  // to 91
    kTomato1 = 93,    // to 101
    // The first pumpkin is the left one, at x 182 against 224 for the second; playAnimLabu()
    // counts on this when it pushes them apart.
    kPumpkin1 = 105,
    kPumpkin2 = 106,
    kCucumber1 = 107,  // to 111
    kGrapes1 = 114,    // to 116
    kAvocado1 = 117,   // to 124
    kSnakeFruit12 = 125,
    kSnakeFruit13 = 126,
    kSnakeFruit14 = 127,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene05, SCENE05_OBJECTS)

namespace {

constexpr const char* kSoundSurati = "sfx/s5Surati";
constexpr const char* kSoundKakakSurati = "sfx/s5KakakSurati";
constexpr const char* kSoundPembeliIkan = "sfx/s5PembeliIkan";
constexpr const char* kSoundIkan = "sfx/s6Ikan";
constexpr const char* kSoundIbuBeliNanas = "sfx/s5IbuBeliNanas";
constexpr const char* kSoundPenjualNanas = "sfx/s5PenjualNanas";
constexpr const char* kSoundPenjualIkan = "sfx/s5PenjualIkan";
constexpr const char* kSoundSalak = "sfx/s5Salak";
constexpr const char* kSoundSalak2 = "sfx/s5Salak2";
constexpr const char* kSoundAlpukat = "sfx/s5Alpukat";
// Page four plays the same file for its fruit bowl, so replacing the file changes both pages.
constexpr const char* kSoundBuah = "sfx/s4Buah";
constexpr const char* kSoundPisang = "sfx/s5Pisang";
constexpr const char* kSoundSawiPutih = "sfx/s6SawiPutih";
constexpr const char* kSoundKulbis = "sfx/s6Kulbis";
constexpr const char* kSoundLabu = "sfx/s5Labu";
constexpr const char* kSoundTerong = "sfx/s6Terong";
constexpr const char* kSoundIbuBeliSayur = "sfx/s5IbuBeliSayur";
constexpr const char* kSoundIbuJualSayur = "sfx/s5IbuJualSayur";
constexpr const char* kSoundTomat = "sfx/s5Tomat";
constexpr const char* kSoundAyam1 = "sfx/s5Ayam1";
constexpr const char* kSoundAyam2 = "sfx/s5Ayam2";
constexpr const char* kSoundJagalAyam = "sfx/s5JagalAyam";

// The preload list; the eggplants and the cucumbers share one sound, named twice.
constexpr const char* kEffects[] = {
    kSoundSurati,       kSoundKakakSurati, kSoundPembeliIkan,  kSoundIkan,         kSoundIbuBeliNanas,
    kSoundPenjualNanas, kSoundPenjualIkan, kSoundSalak,        kSoundSalak2,       kSoundAlpukat,
    kSoundBuah,         kSoundPisang,      kSoundSawiPutih,    kSoundKulbis,       kSoundKulbis,
    kSoundLabu,         kSoundTerong,      kSoundIbuBeliSayur, kSoundIbuJualSayur, kSoundTomat,
    kSoundAyam1,        kSoundAyam2,       kSoundJagalAyam,
};

// Every part is centred on its position; the anchored ones keep their picture there.
constexpr PagePicture kPictures[] = {
    {"Scene05/BackgroundScene5.jpg", {512, 384}},               // 1 background: the market
    {"Scene05/PenjualAyamBadan.png", {50, 379}},                // 2 chicken seller: body
    {"Scene05/PenjualAyamTanganKiriScene5.png", {81, 399}},     // 3 chicken seller: left arm
    {"Scene05/PenjualAyamDagingAyamScene5.png", {80, 376}},     // 4 chicken seller: chicken meat
    {"Scene05/PenjualAyamPahaScene5.png", {87, 350}},           // 5 chicken seller: drumstick
    {"Scene05/PenjualAyamSayapScene5.png", {84, 372}},          // 6 chicken seller: wing
    {"Scene05/PenjualAyamTanganGenggamScene5.png", {79, 408}},  // 7 chicken seller: gripping hand
    {"Scene05/PenjualAyamTanganKananScene5.png",
     {46, 354},
     {0.25f, 0.2f},
     -1,
     true},                                             // 8 chicken seller: right arm
    {"Scene05/MejaPenjualAyamScene5.png", {107, 245}},  // 9 chicken seller's table
    {"Scene05/TelenanScene5.png", {119, 315}},          // 10 chopping board
    {"Scene05/Ayam1Scene5.png", {118, 340}},            // 11 chicken
    {"Scene05/Ayam1Scene5.png", {47, 312}},             // 12 chicken
    {"Scene05/PenjualIkanBahuScene5.png", {900, 329}, {0.8f, 0.75f}, -1, true},   // 13 fish seller: shoulder
    {"Scene05/PenjualIkanBadanScene5.png", {940, 260}},                           // 14 fish seller: body
    {"Scene05/PenjualIkanKepalaScene5.png", {929, 378}},                          // 15 fish seller: head
    {"Scene05/PenjualIkanTanganScene5.png", {875, 343}, {0.5f, 0.2f}, -1, true},  // 16 fish seller: hand
    {"Scene05/MejaIkanScene5.png", {798, 176}},                                   // 17 fish table
    {"Scene05/BoxBuahAnggurScene5.png", {988, 145}},                              // 18 grape box
    {"Scene05/Ikan1Scene5.png", {798, 234}},                                      // 19 fish
    {"Scene05/Ikan2Scene5.png", {763, 270}},                                      // 20 fish
    {"Scene05/Ikan2Scene5.png", {781, 255}},                                      // 21 fish
    {"Scene05/Ikan2Scene5.png", {734, 265}},                                      // 22 fish
    {"Scene05/Ikan2Scene5.png", {750, 243}},                                      // 23 fish
    {"Scene05/Ikan2Scene5.png", {763, 222}},                                      // 24 fish
    {"Scene05/IbuNanasBadanScene5.png", {831, 217}},                              // 25 pineapple buyer: body
    {"Scene05/IbuNanasKepalaScene5.png", {818, 291}},                             // 26 pineapple buyer: head
    {"Scene05/NanasDipegangIbuScene5.png", {823, 247}},  // 27 pineapple buyer: pineapple in hand
    {"Scene05/IbuNanasTanganKananScene5.png",
     {800, 224},
     {0.25f, 0.2f},
     -1,
     true},  // 28 pineapple buyer: right arm
    {"Scene05/IbuNanasTanganKiriScene5.png",
     {855, 230},
     {0.9f, 0.1f},
     -1,
     true},                                              // 29 pineapple buyer: left arm
    {"Scene05/BoxBuahNanasScene5.png", {891, 128}},      // 30 pineapple box
    {"Scene05/KakakSuratiBadanScene5.png", {333, 262}},  // 31 Surati's brother: body
    {"Scene05/KakakSuratiBahuScene5.png",
     {321, 324},
     {0.25f, 0.9f},
     -1,
     true},                                               // 32 Surati's brother: shoulder
    {"Scene05/KakakSuratiKepalaScene5.png", {321, 386}},  // 33 Surati's brother: head
    {"Scene05/KakakSuratiTanganScene5.png", {356, 324}, {0.1f, 0.2f}, -1, true},  // 34 Surati's brother: hand
    {"Scene05/KeranjangBuahSalakScene5.png", {783, 85}},                          // 35 snake-fruit basket
    {"Scene05/Nanas1Scene5.png", {857, 186}},                                     // 36 pineapple
    {"Scene05/Nanas1Scene5.png", {884, 197}},                                     // 37 pineapple
    {"Scene05/Nanas1Scene5.png", {891, 179}},                                     // 38 pineapple
    {"Scene05/Nanas1Scene5.png", {867, 173}},                                     // 39 pineapple
    {"Scene05/Nanas5Scene5.png", {916, 186}},                                     // 40 pineapple
    {"Scene05/PembeliIkanBadanScene5.png", {694, 236}},                           // 41 fish buyer: body
    {"Scene05/PembeliIkanBahuScene5.png", {725, 315}, {0.25f, 0.9f}, -1, true},   // 42 fish buyer: shoulder
    {"Scene05/PembeliIkanKepalaScene5.png", {724, 375}},                          // 43 fish buyer: head
    {"Scene05/PembeliIkanTanganScene5.png", {761, 307}, {0.1f, 0.2f}, -1, true},  // 44 fish buyer: hand
    {"Scene05/PembeliSawiPutihBadanScene5.png", {229, 201}},                      // 45 cabbage buyer: body
    {"Scene05/PembeliSawiPutihKepalaScene5.png", {210, 269}},                     // 46 cabbage buyer: head
    {"Scene05/PembeliSawiPutihSayurScene5.png", {232, 236}},  // 47 cabbage buyer: vegetables carried
    {"Scene05/PembeliSawiPutihTanganKananScene5.png",
     {201, 215},
     {0.1f, 0.25f},
     -1,
     true},  // 48 her right arm
    {"Scene05/PembeliSawiPutihTanganKiriScene5.png",
     {243, 223},
     {0.6f, 0.2f},
     -1,
     true},                                                        // 49 cabbage buyer: left arm
    {"Scene05/BoxSayurSawiPutihDanLombokScene5.png", {209, 149}},  // 50 box of napa cabbage and chillies
    {"Scene05/BoxSayurKulbisScene5.png", {409, 82}},               // 51 cabbage box
    {"Scene05/BoxSayurTerungScene5.png", {251, 67}},               // 52 eggplant box
    {"Scene05/Kulbis1Scene5.png", {426, 145}},                     // 53 cabbage
    {"Scene05/Kulbis1Scene5.png", {423, 124}},                     // 54 cabbage
    {"Scene05/MbokSayurTanganScene5.png", {144, 207}, {0.2f, 0.2f}, -1, true},  // 55 vegetable seller: hand
    {"Scene05/MbokSayurScene5.png", {86, 161}},                                 // 56 vegetable seller: figure
    {"Scene05/PenjualBuahTanganScene5.png", {911, 176}, {0.9f, 0.1f}, -1, true},  // 57 fruit seller: hand
    {"Scene05/PenjualBuahScene5.png", {918, 137}},                                // 58 fruit seller: figure
    {"Scene05/Pisang1Scene5.png", {1008, 206}},                                   // 59 banana bunch
    {"Scene05/Pisang1Scene5.png", {1012, 193}},                                   // 60 banana bunch
    {"Scene05/Pisang1Scene5.png", {988, 198}},                                    // 61 banana bunch
    {"Scene05/Salak2Scene5.png", {746, 158}},                                     // 62 snake fruit
    {"Scene05/Salak2Scene5.png", {768, 164}},                                     // 63 snake fruit
    {"Scene05/Salak2Scene5.png", {823, 158}},                                     // 64 snake fruit
    {"Scene05/Salak4Scene5.png", {787, 165}},                                     // 65 snake fruit
    {"Scene05/Salak2Scene5.png", {808, 158}},                                     // 66 snake fruit
    {"Scene05/Salak4Scene5.png", {796, 146}},                                     // 67 snake fruit
    {"Scene05/Salak2Scene5.png", {778, 150}},                                     // 68 snake fruit
    {"Scene05/Salak2Scene5.png", {731, 162}},                                     // 69 snake fruit
    {"Scene05/Salak2Scene5.png", {761, 149}},                                     // 70 snake fruit
    {"Scene05/Salak2Scene5.png", {742, 149}},                                     // 71 snake fruit
    {"Scene05/Salak1Scene5.png", {810, 147}},                                     // 72 snake fruit
    {"Scene05/SawiPutih1Scene5.png", {190, 207}},                                 // 73 napa cabbage
    {"Scene05/SawiPutih1Scene5.png", {219, 197}},                                 // 74 napa cabbage
    {"Scene05/PembeliSawiPutihSayurScene5.png", {247, 184}},  // 75 vegetables (the image of #47)
    {"Scene05/PembeliSawiPutihSayurScene5.png", {178, 199}},  // 76 vegetables (the image of #47)
    {"Scene05/SawiPutih1Scene5.png", {198, 195}},             // 77 napa cabbage
    {"Scene05/PembeliSawiPutihSayurScene5.png", {218, 183}},  // 78 vegetables (the image of #47)
    {"Scene05/PembeliSawiPutihSayurScene5.png", {236, 176}},  // 79 vegetables (the image of #47)
    {"Scene05/SuaratiBahuKananScene5.png", {531, 353}, {0.9f, 0.9f}, -1, true},  // 80 Surati: right shoulder
    {"Scene05/SuratiBadanScene5.png", {561, 290}},                               // 81 Surati: body
    {"Scene05/SuratiBahuKiriScene5.png", {582, 344}, {0.2f, 0.9f}, -1, true},    // 82 Surati: left shoulder
    {"Scene05/SuratiTanganKananScene5.png", {494, 346}, {0.9f, 0.25f}, -1, true},  // 83 Surati: right hand
    {"Scene05/SuratiTanganKiriScene5.png", {575, 313}, {0.9f, 0.9f}, -1, true},    // 84 Surati: left hand
    {"Scene05/Terung1Scene5.png", {204, 125}},                                     // 85 eggplant
    {"Scene05/Terung1Scene5.png", {233, 126}},                                     // 86 eggplant
    {"Scene05/Terung3Scene5.png", {203, 108}},                                     // 87 eggplant
    {"Scene05/Terung6Scene5.png", {245, 121}},                                     // 88 eggplant
    {"Scene05/Terung6Scene5.png", {276, 117}},                                     // 89 eggplant
    {"Scene05/Terung6Scene5.png", {290, 102}},                                     // 90 eggplant
    {"Scene05/Terung3Scene5.png", {237, 103}},                                     // 91 eggplant
    {"Scene05/KeranjangBuahAlpukatScene5.png", {72, 42}},                          // 92 avocado basket
    {"Scene05/Tomat1Scene5.png", {51, 92}},                                        // 93 tomato
    {"Scene05/Tomat2Scene5.png", {74, 89}},                                        // 94 tomato
    {"Scene05/Tomat2Scene5.png", {96, 87}},                                        // 95 tomato
    {"Scene05/Tomat1Scene5.png", {110, 83}},                                       // 96 tomato
    {"Scene05/Tomat1Scene5.png", {36, 80}},                                        // 97 tomato
    {"Scene05/Tomat1Scene5.png", {51, 76}},                                        // 98 tomato
    {"Scene05/Tomat2Scene5.png", {68, 75}},                                        // 99 tomato
    {"Scene05/Tomat1Scene5.png", {87, 74}},                                        // 100 tomato
    {"Scene05/Tomat1Scene5.png", {103, 76}},                                       // 101 tomato
    {"Scene05/BoxBuahRambutanScene5.png", {693, 64}},                              // 102 rambutan box
    {"Scene05/RambutanScene5.png", {688, 124}},                                    // 103 rambutans
    {"Scene05/ForegroundBoxSayurScene5.png", {213, 36}},       // 104 vegetable box (foreground)
    {"Scene05/Labu1Scene5.png", {182, 68}},                    // 105 pumpkin
    {"Scene05/Labu1Scene5.png", {224, 62}},                    // 106 pumpkin
    {"Scene05/Timun1Scene5.png", {346, 57}},                   // 107 cucumber
    {"Scene05/Timun1Scene5.png", {381, 51}},                   // 108 cucumber
    {"Scene05/Timun1Scene5.png", {369, 45}},                   // 109 cucumber
    {"Scene05/Timun1Scene5.png", {346, 40}},                   // 110 cucumber
    {"Scene05/Timun1Scene5.png", {317, 33}},                   // 111 cucumber
    {"Scene05/BoxBuahPisangDanAlpukatScene5.png", {908, 46}},  // 112 box of bananas and avocados
    {"Scene05/KeranjangBuahAlpukatScene5.png", {877, 58}},     // 113 avocado basket
    {"Scene05/Anggur1Scene5.png", {1019, 63}},                 // 114 grapes
    {"Scene05/Anggur1Scene5.png", {1009, 84}},                 // 115 grapes
    {"Scene05/Anggur2Scene5.png", {987, 74}},                  // 116 grapes
    {"Scene05/Alpukat4Scene5.png", {914, 93}},                 // 117 avocado
    {"Scene05/Alpukat5Scene5.png", {890, 98}},                 // 118 avocado
    {"Scene05/Alpukat4Scene5.png", {898, 89}},                 // 119 avocado
    {"Scene05/Alpukat5Scene5.png", {858, 102}},                // 120 avocado
    {"Scene05/Alpukat3Scene5.png", {849, 91}},                 // 121 avocado
    {"Scene05/Alpukat3Scene5.png", {877, 92}},                 // 122 avocado
    {"Scene05/Alpukat1Scene5.png", {856, 88}},                 // 123 avocado
    {"Scene05/Alpukat1Scene5.png", {879, 87}},                 // 124 avocado
    {"Scene05/Salak2Scene5.png", {801, 164}},                  // 125 snake fruit
    {"Scene05/Salak2Scene5.png", {828, 150}},                  // 126 snake fruit
    {"Scene05/Salak2Scene5.png", {782, 142}},                  // 127 snake fruit
    {"Scene05/Salak2Scene5.png", {763, 144}},                  // 128 snake fruit
};
// Part numbers are written by hand, and a row too many or too few would shift the ones after it.
// The check stops the build in that case, but it does not notice two rows that have changed places
// or an insertion balanced by a removal.
static_assert(std::size(kPictures) == 128);

// In row numbers these are 124, 54, 105 and 86: the last avocado, the second cabbage, the first
// pumpkin and the second eggplant. Three of them repeat the picture of a neighbouring row, which
// mirroring sets apart: 54 that of 53, 105 that of 106 and 86 that of 85.
constexpr int kFlips[] = {kAvocado1 + 7, kCabbage2, kPumpkin1, kEggplant1 + 1};

// Re-anchored in this order, after every part is placed.
constexpr int kAnchorOrder[] = {
    kPineappleBuyerRightArm, kPineappleBuyerLeftArm, kBrotherShoulder,    kBrotherHand,
    kVegetableSellerHand,    kFishBuyerShoulder,     kFishBuyerHand,      kCabbageBuyerRightArm,
    kCabbageBuyerLeftArm,    kChickenSellerRightArm, kFruitSellerHand,    kFishSellerShoulder,
    kFishSellerHand,         kSuratiRightShoulder,   kSuratiLeftShoulder, kSuratiRightHand,
    kSuratiLeftHand};

// The third and fourth texts are one sentence cut in two, each half with a clip and a delay of its
// own, so the three arrays have to be edited together. The anchor order names the same 17 parts
// whose picture rows end in true.
constexpr StoryPageData kPage{
    .number = 5,
    .track = "sfx/bs5,6",
    .lines = 4,
    .texts = {"Suatu hari, Putri Surati pergi sendirian ke pasar di dusun.",
              "Pasar itu amat ramai oleh para penjual ikan, ayam, buah, dan sayur, serta para pembelinya.",
              "Di tengah keramaian pasar, Putri Surati bertemu dengan kakak kandungnya,",
              "Rupaksa yang gagah."},
    .clips = {"sfx/vid05a", "sfx/vid05b", "sfx/vid05c", "sfx/vid05d"},
    .delays = {5.0f, 6.6f, 6.0f, 2.6f},
    .sheets = {},
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {4},
    .next = {6},
    .firstObject = kSurati,
    .flips = kFlips,
    .anchorOrder = kAnchorOrder,
};

}  // namespace

KAL_PAGE_DEFINE(Scene05, SCENE05_OBJECTS, kPage)

void Scene05::sSalak2() { playSound(kSoundSalak2); }

void Scene05::playAnimSurati() {
    objectStarted(kSurati);
    // chain() takes the opening steps, the steps made by rock() and the closing steps and yields
    // the single action the part runs. That puts the sound before the first swing and the finish
    // after the last one.
    part(kSuratiRightShoulder)
        ->runAction(PageMoves::chain({callMember(&Scene05::sSurati)}, PageMoves::rock(-20, 0.4, 2),
                                     {callMember(&Scene05::bSuratiFinish)}));
    // The hand is not carried along by the turning shoulder, so it gets shifts of its own, each
    // 0.4 s long like the time given to rock(). Going (12, -7) and back twice sums to zero, which
    // leaves the hand where it began.
    part(kSuratiRightHand)
        ->runAction(seq(
            {moveBy(0.4, {12, -7}), moveBy(0.4, {-12, 7}), moveBy(0.4, {12, -7}), moveBy(0.4, {-12, 7})}));
    // The left hand rests for 0.6 s, so the two arms do not start together. Leaving out the
    // closing steps is fine here, as the shoulder reports the finish.
    part(kSuratiLeftHand)->runAction(PageMoves::chain({delay(0.6)}, PageMoves::rock(-20, 0.4, 1)));
}

void Scene05::playAnimKakakSurati() {
    objectStarted(kKakakSurati);
    // Built like Surati's right arm: a rocking shoulder with callbacks, and a hand that follows
    // it.
    part(kBrotherShoulder)
        ->runAction(PageMoves::chain({callMember(&Scene05::sKakakSurati)}, PageMoves::rock(-10, 0.3, 2),
                                     {callMember(&Scene05::bKakakSuratiFinish)}));
    // The 0.3 s of each shift is the same time the shoulder's rock() gets. With different times,
    // hand and shoulder would come apart during the gesture. The four shifts cancel out in pairs.
    part(kBrotherHand)
        ->runAction(
            seq({moveBy(0.3, {7, 4}), moveBy(0.3, {-7, -4}), moveBy(0.3, {7, 4}), moveBy(0.3, {-7, -4})}));
}

void Scene05::playAnimPembeliIkan() {
    objectStarted(kPembeliIkan);
    // The head waits 1.6 s while the hand gestures, and then rocks and reports the finish. The
    // callback follows the head alone, so a longer gesture of the hand would also need a longer
    // delay here.
    part(kFishBuyerHead)
        ->runAction(PageMoves::chain({callMember(&Scene05::sPembeliIkan), delay(1.6)},
                                     PageMoves::rock(10, 0.25, 2),
                                     {callMember(&Scene05::bPembeliIkanFinish)}));
    // The opening list is empty because the sound and the wait belong to the head's sequence.
    part(kFishBuyerHand)->runAction(PageMoves::chain({}, PageMoves::rock(-20, 0.8, 1)));
}

void Scene05::playAnimIkan() {
    objectStarted(kIkan);
    // Called directly, so the sound starts at once and is not tied to any one fish. In
    // playAnimPenjualnanas() the sound is handed to staggered() instead.
    sIkan();
    // The maker function is called for the parts of the list, rows 19 to 24, and builds a rocking
    // action for each. Its argument is the position in the list, ignored here because the fish all
    // move alike.
    staggered(
        {kFish1, kFish1 + 1, kFish1 + 2, kFish1 + 3, kFish1 + 4, kFish1 + 5}, 0, 0.1,
        [](int) { return PageMoves::chain({}, PageMoves::rock(10, 0.2, 2)); }, &Scene05::bIkanFinish);
}

void Scene05::playAnimPembeliNanas() {
    objectStarted(kPembeliNanas);
    // One part moves, so its sequence carries both callbacks. The arm's picture row sets the
    // anchor to {0.9, 0.1}, which makes it swing about a point near its lower right corner and not
    // about its middle.
    part(kPineappleBuyerLeftArm)
        ->runAction(PageMoves::chain({callMember(&Scene05::sPembeliNanas)}, PageMoves::rock(20, 0.2, 2),
                                     {callMember(&Scene05::bPembeliNanasFinish)}));
}

void Scene05::playAnimPenjualnanas() {
    objectStarted(kPenjualnanas);
    // Half a swing out, five full swings, half a swing back.
    auto swing = [](int) {
        // The turns add up to zero: 15 - 30 + 30 - 30 + 30 - 30 + 15. The outer ones cover half
        // the angle in half the time, so the speed is the same 75 degrees per second throughout,
        // and the whole swing lasts 0.2 + 5 x 0.4 + 0.2 = 2.4 s.
        return seq({rotateBy(0.2, 15), rotateBy(0.4, -30), rotateBy(0.4, 30), rotateBy(0.4, -30),
                    rotateBy(0.4, 30), rotateBy(0.4, -30), rotateBy(0.2, 15)});
    };
    // Here the first timing argument is 1.0 where the other groups pass 0, and the sound goes in
    // as the last argument instead of being called up front.
    staggered({kPineapple1, kPineapple1 + 1, kPineapple1 + 2, kPineapple1 + 3, kPineapple1 + 4}, 1.0, 0.1,
              swing, &Scene05::bPenjualnanasFinish, &Scene05::sPenjualnanas);
    // The seller's hand and figure are two parts and make the same small bow of 4 down and 4 up,
    // so they do not separate. It takes 0.4 s and carries no callback, since the pineapples report
    // the finish.
    for (int number : {kFruitSellerHand, kFruitSeller})
        part(number)->runAction(seq({moveBy(0.2, {0, -4}), moveBy(0.2, {0, 4})}));
}

void Scene05::playAnimPenjualIkan() {
    objectStarted(kPenjualIkan);
    // The head stays still for 1.2 s after the sound while the hand is already rocking. The finish
    // hangs on the head's sequence, the one with the delay.
    part(kFishSellerHead)
        ->runAction(PageMoves::chain({callMember(&Scene05::sPenjualIkan), delay(1.2)},
                                     PageMoves::rock(-20, 0.3, 1),
                                     {callMember(&Scene05::bPenjualIkanFinish)}));
    part(kFishSellerHand)->runAction(PageMoves::chain({}, PageMoves::rock(20, 0.3, 2)));
}

void Scene05::playAnimSalak() {
    objectStarted(kSalak);
    // In the order they hop; the second sound comes with the sixth's hop.
    constexpr int kOrder[] = {kSnakeFruit8, kSnakeFruit10, kSnakeFruit12, kSnakeFruit11, kSnakeFruit13,
                              kSnakeFruit9, kSnakeFruit14, kSnakeFruit7,  kSnakeFruit6,  kSnakeFruit5,
                              kSnakeFruit4, kSnakeFruit3,  kSnakeFruit2,  kSnakeFruit1};
    // Index of the last entry, 13 for the 14 fruit. It is taken from the array, so the finish
    // callback stays on the last hop when fruit are added or removed.
    constexpr int kLast = static_cast<int>(std::size(kOrder)) - 1;
    for (int k = 0; k <= kLast; ++k) {
        const int number = kOrder[k];
        std::vector<eng::ActionPtr> steps;
        if (k == 0) steps.push_back(callMember(&Scene05::sSalak));
        // Each fruit starts 0.1 s after the one before. The last waits 1.3 s and hops for 0.8 s,
        // so the animation ends at 2.1 s.
        steps.push_back(delay(0.1 * k));
        // Chosen by part and not by position: kSnakeFruit6 is the ninth entry, so its sound comes
        // at 0.8 s. The step has to follow the delay, or the sound would play at the very start.
        // Reordering kOrder moves the sound along with this fruit.
        if (number == kSnakeFruit6) steps.push_back(callMember(&Scene05::sSalak2));
        steps.push_back(PageMoves::hop(0.8, 50));
        if (k == kLast) steps.push_back(callMember(&Scene05::bSalakFinish));
        // The steps differ from fruit to fruit, so they are gathered in a vector first and then
        // moved into the sequence; the vector is not used again after that.
        part(number)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene05::playAnimAlpukat() {
    objectStarted(kAlpukat);
    sAlpukat();
    // The eight avocados are rows 117 to 124. Row 124 is also one of the mirrored parts, which
    // makes no difference to a hop straight up and down.
    staggered(
        {kAvocado1, kAvocado1 + 1, kAvocado1 + 2, kAvocado1 + 3, kAvocado1 + 4, kAvocado1 + 5, kAvocado1 + 6,
         kAvocado1 + 7},
        0, 0.1, [](int) { return PageMoves::hop(0.8, 50); }, &Scene05::bAlpukatFinish);
}

void Scene05::playAnimAnggur() {
    objectStarted(kAnggur);
    sAnggur();
    // Rows 114 to 116, with a hop of 60 where the avocados get 50.
    staggered(
        {kGrapes1, kGrapes1 + 1, kGrapes1 + 2}, 0, 0.1, [](int) { return PageMoves::hop(0.8, 60); },
        &Scene05::bAnggurFinish);
}

void Scene05::playAnimPisang() {
    objectStarted(kPisang);
    sPisang();
    // Like the pineapples' swing but gentler: 5 - 10 + 10 - 10 + 5 is zero, and the halves at both
    // ends take 0.2 s against 0.4 s for a full swing. One bunch sways for 1.6 s in all.
    auto sway = [](int) {
        return seq(
            {rotateBy(0.2, 5), rotateBy(0.4, -10), rotateBy(0.4, 10), rotateBy(0.4, -10), rotateBy(0.2, 5)});
    };
    staggered({kBananas1, kBananas1 + 1, kBananas1 + 2}, 0, 0.2, sway, &Scene05::bPisangFinish);
}

void Scene05::playAnimKulbis1() {
    objectStarted(kKulbis1);
    sKulbis1();
    // The two cabbages roll opposite ways while they hop.
    staggered(
        {kCabbage1, kCabbage2}, 0, 0.3,
        [](int k) {
            // The first cabbage turns clockwise and the second counterclockwise. Turn and hop both
            // last 1.0 s, so a cabbage completes its full circle, and stands upright again, just
            // as it lands.
            return spawn({rotateBy(1.0, k == 0 ? 360 : -360), PageMoves::hop(1.0, 60)});
        },
        &Scene05::bKulbis1Finish);
}

void Scene05::playAnimTerong() {
    objectStarted(kTerong);
    sTerong();
    // Seven eggplants, rows 85 to 91. They share the rockingHop() movement with the cucumbers, so
    // a change to that helper shows in both groups.
    staggered(
        {kEggplant1, kEggplant1 + 1, kEggplant1 + 2, kEggplant1 + 3, kEggplant1 + 4, kEggplant1 + 5,
         kEggplant1 + 6},
        0, 0.1, [](int) { return PageMoves::rockingHop(); }, &Scene05::bTerongFinish);
}

void Scene05::playAnimTimun() {
    objectStarted(kTimun);
    sTimun();
    // Five cucumbers, rows 107 to 111, listed one by one; a further cucumber in the table would
    // have to be added here to move with them.
    staggered(
        {kCucumber1, kCucumber1 + 1, kCucumber1 + 2, kCucumber1 + 3, kCucumber1 + 4}, 0, 0.1,
        [](int) { return PageMoves::rockingHop(); }, &Scene05::bTimunFinish);
}

void Scene05::playAnimLabu() {
    objectStarted(kLabu);
    // The two pumpkins shake against each other; the sound with each push.
    std::vector<eng::ActionPtr> right{delay(0)};
    // Both lists are built in the same loop with the same times, which keeps the pushes mirrored:
    // the right pumpkin goes 5 to the right while the left one goes 5 to the left, and both
    // return.
    std::vector<eng::ActionPtr> left{delay(0)};
    for (int k = 0; k < 3; ++k) {
        // The callback takes no time of its own, so the sound falls on the start of a push, at 0,
        // 0.4 and 0.8 s, without putting the right pumpkin behind the left.
        right.insert(right.end(), {callMember(&Scene05::sLabu), moveBy(0.2, {5, 0}), moveBy(0.2, {-5, 0})});
        left.insert(left.end(), {moveBy(0.2, {-5, 0}), moveBy(0.2, {5, 0})});
    }
    // Both sequences last 3 x 0.4 = 1.2 s, so one callback, on the left pumpkin, covers the pair.
    left.push_back(callMember(&Scene05::bLabuFinish));
    part(kPumpkin2)->runAction(eng::Sequence::create(std::move(right)));
    part(kPumpkin1)->runAction(eng::Sequence::create(std::move(left)));
}

void Scene05::playAnimKulbis2() {
    objectStarted(kKulbis2);
    // Away to the right, a wait, and back; the first one sounds both ways.
    for (int k = 0; k < 7; ++k) {
        const bool first = k == 0;
        std::vector<eng::ActionPtr> steps;
        if (first) steps.push_back(callMember(&Scene05::sKulbis2));
        // The part with index k sets off after 0.1 x k seconds, jumps for 1.2 s and rests for 0.8
        // s.
        steps.insert(steps.end(), {delay(0.1 * k), jumpBy(1.2, {140, 0}, 50, 1), delay(0.8)});
        // Between the rest and the jump back, so for the first part the second sound comes at 1.2
        // + 0.8 = 2.0 s.
        if (first) steps.push_back(callMember(&Scene05::sKulbis2));
        // The exact opposite of the jump out; a different distance would leave the vegetables a
        // little further off after every touch.
        steps.push_back(jumpBy(1.2, {-140, 0}, 50, 1));
        // Index 6 starts last and so lands last, at 0.6 + 1.2 + 0.8 + 1.2 = 3.8 s. The number goes
        // with the loop's limit of 7, and both must change together.
        if (k == 6) steps.push_back(callMember(&Scene05::bKulbis2Finish));
        part(kNapaCabbage1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene05::playAnimPembeliSawi() {
    objectStarted(kPembeliSawi);
    sPembeliSawi();
    // The head dips deeper than the rest of her.
    for (int number : {kCabbageBuyerBody, kCabbageBuyerHead, kCabbageBuyerVegetables, kCabbageBuyerRightArm})
        part(number)->runAction(PageMoves::hop(0.8, number == kCabbageBuyerHead ? -15 : -10));
    // The left arm is kept out of the loop because it also reports the finish. It dips by 10 like
    // the body, in the same 0.8 s as the other parts, so the figure is at rest again when the
    // callback runs.
    part(kCabbageBuyerLeftArm)
        ->runAction(seq({PageMoves::hop(0.8, -10), callMember(&Scene05::bPembeliSawiFinish)}));
}

void Scene05::playAnimPenjualSawi() {
    objectStarted(kPenjualSawi);
    sPenjualSawi();
    // Her figure is a separate part and stays still; the hand turns about the anchor {0.2, 0.2}
    // from its picture row.
    part(kVegetableSellerHand)
        ->runAction(
            PageMoves::chain({}, PageMoves::rock(20, 0.2, 2), {callMember(&Scene05::bPenjualSawiFinish)}));
}

void Scene05::playAnimTomat() {
    objectStarted(kTomat);
    sTomat();
    // Each turns the other way from the one before, the first clockwise.
    staggered(
        {kTomato1, kTomato1 + 1, kTomato1 + 2, kTomato1 + 3, kTomato1 + 4, kTomato1 + 5, kTomato1 + 6,
         kTomato1 + 7, kTomato1 + 8},
        0, 0.1,
        [](int k) {
            // The argument is the position in the list, so tomatoes 0, 2, 4, 6 and 8 turn
            // clockwise and the four between them counterclockwise. A full circle in either
            // direction ends upright, in time with the landing after 1.0 s.
            return spawn({rotateBy(1.0, k % 2 == 0 ? 360 : -360), PageMoves::hop(1.0, 60)});
        },
        &Scene05::bTomatFinish);
}

void Scene05::playAnimAyam1() {
    objectStarted(kAyam1);
    // The sound marks the landing after the first hop, at 1.0 s. A smaller bounce of 0.4 s
    // follows, and the finish comes at 1.4 s.
    part(kChicken1)->runAction(seq({PageMoves::hop(1.0, 60), callMember(&Scene05::sAyam1),
                                    PageMoves::hop(0.4, 20), callMember(&Scene05::bAyam1Finish)}));
    // The board makes the same first hop as the chicken, so the two rise and land together. It has
    // no second hop, and the chicken bounces on it alone.
    part(kChoppingBoard)->runAction(PageMoves::hop(1.0, 60));
}

void Scene05::playAnimAyam2() {
    objectStarted(kAyam2);
    // The same two hops as the first chicken, but this one does not take a board along. Its sound
    // and finish callbacks are its own, so the two chickens are reported as separate objects.
    part(kChicken2)->runAction(seq({PageMoves::hop(1.0, 60), callMember(&Scene05::sAyam2),
                                    PageMoves::hop(0.4, 20), callMember(&Scene05::bAyam2Finish)}));
}

void Scene05::playAnimPenjualAyam() {
    objectStarted(kPenjualAyam);
    // Three chops, the sound after each downward swing.
    std::vector<eng::ActionPtr> steps;
    for (int k = 0; k < 3; ++k) {
        // The arm turns 40 degrees and back in 0.8 s, about the anchor from its picture row. With
        // the sound in the middle, it is heard at 0.4, 1.2 and 2.0 s.
        steps.insert(steps.end(),
                     {rotateBy(0.4, 40), callMember(&Scene05::sPenjualAyam), rotateBy(0.4, -40)});
    }
    // Added after the loop, so the finish comes once, at 2.4 s, with the arm back at its starting
    // angle.
    steps.push_back(callMember(&Scene05::bPenjualAyamFinish));
    part(kChickenSellerRightArm)->runAction(eng::Sequence::create(std::move(steps)));
}
