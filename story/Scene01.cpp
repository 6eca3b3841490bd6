#include "story/Scene01.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // Values are positions in kPictures, so a row added or removed there shifts each later number,
    // here and in kSeeds. kFlower1 is 5 because the first flower is the fifth row.
    kBackground = 1,
    kTaroLeafBack = 2,
    kTaroLeafFront = 3,
    kFlower1 = 5,
    kFlower2 = 6,
    kFlower3 = 7,
    kDeerTail = 29,
    kDeerHead = 32,
    kBeetle = 33,
    kTurtle = 34,
    kGuard1Bundle = 39,
    kGuard1Sword = 40,
    kGuard1Hand = 41,
    kGuard2Hand = 44,
    kBowstringUpper = 47,
    kBowstringLower = 48,
    kRadenHand = 49,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene01, SCENE01_OBJECTS)

namespace {

// Indexes into kSheets from 0, unlike the parts, so both lists must keep one order.
enum Sheet { kBeetleSheet, kTurtleSheet };

constexpr const char* kTalas = "sfx/s2Talas";
constexpr const char* kKumbang = "sfx/s1Kumbang";
constexpr const char* kRusaMakan = "sfx/s1RusaMakan";
constexpr const char* kKuraNgumpet = "sfx/s1KuraNgumpet";
constexpr const char* kBunga = "sfx/s1Bunga";
constexpr const char* kRajaMemanah = "sfx/s1RajaMemanah";
constexpr const char* kPengawalJongkok = "sfx/s1PengawalJongkok";
constexpr const char* kPengawalPedang = "sfx/s1PengawalPedang";
constexpr const char* kDandelion = "sfx/s1Dandelion";
constexpr const char* kStar = "sfx/star";

constexpr const char* kEffects[] = {kTalas,       kKumbang,         kRusaMakan,      kKuraNgumpet, kBunga,
                                    kRajaMemanah, kPengawalJongkok, kPengawalPedang, kDandelion};
constexpr const char* kOtherSounds[] = {kStar};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene01/KumbangScene1.png", 2, {51, 51}, true},
    {"gfx/Scene01/KuraKuraScene1.png", 2, {88, 88}, false},
};

constexpr const char* kSeed3 = "Scene01/Dandelion3Scene1.png";
constexpr const char* kSeed10 = "Scene01/Dandelion10Scene1.png";

// A row with a null image must name a sheet, since the registry builds a file path from the image
// of each row whose sheet is negative.
constexpr PagePicture kPictures[] = {
    {"Scene01/BackgroundScene1.jpg", {512, 384}},
    {"Scene01/DaunTalas2Scene1.png", {71.5f, 602.5f}, {0, 0}},
    {"Scene01/DaunTalas1Scene1.png", {78, 601}, {0.1f, 0}},
    {"Scene01/BatuScene1.png", {91, 618}},
    {"Scene01/Bunga1Scene1.png", {543, 548}},
    {"Scene01/Bunga1Scene1.png", {390, 426}},
    {"Scene01/Bunga1Scene1.png", {116, 521}},
    {kSeed3, {292, 493}},
    {kSeed3, {308, 489}},
    {kSeed10, {248, 288}},
    {kSeed10, {267, 291}},
    {kSeed3, {488, 468}},
    {kSeed10, {33, 318}},
    {kSeed3, {330, 234}},
    {kSeed3, {77, 571}},
    {kSeed10, {93, 575}},
    {kSeed10, {140, 585}},
    {kSeed3, {153, 590}},
    {kSeed3, {166, 585}},
    {kSeed10, {397, 581}},
    {kSeed10, {409, 576}},
    {kSeed10, {41, 463}},
    {kSeed10, {54, 465}},
    {"Scene01/Daun1Scene1.png", {663, 752}},
    {"Scene01/Daun2Scene1.png", {744, 749}},
    {"Scene01/Daun3Scene1.png", {748, 700}},
    {"Scene01/Daun4Scene1.png", {663, 749}},
    {"Scene01/Daun5Scene1.png", {762, 675}},
    {"Scene01/KijangEkorScene1.png", {239, 428.5f}, {0.5f, 0}},
    {"Scene01/KijangBadanScene1.png", {199, 375}},
    {"Scene01/KijangLeherScene1.png", {143, 368}},
    {"Scene01/KijangKepalaScene1.png", {118, 354}},
    {nullptr, {72, 651}, {0.5f, 0.5f}, kBeetleSheet},
    {nullptr, {366, 548}, {0.5f, 0.5f}, kTurtleSheet},
    {"Scene01/TebingScene1.png", {825, 244}},
    {"Scene01/PohonScene1.png", {805, 592}},
    {"Scene01/Pengawal1BadanScene1.png", {938, 217}},
    {"Scene01/Pengawal1BahuScene1.png", {954.8f, 305.1f}, {0.2f, 0.8f}},
    {"Scene01/Pengawal1BuntelanScene1.png", {975, 204}},
    {"Scene01/Pengawal1PedangScene1.png", {956, 207}},
    {"Scene01/Pengawal1TanganScene1.png", {990.2f, 250.8f}, {0.9f, 0.9f}},
    {"Scene01/Pengawal2BadanScene1.png", {736, 378}},
    {"Scene01/Pengawal2BahuScene1.png", {731.7f, 414.3f}, {0.2f, 0.8f}},
    {"Scene01/Pengawal2TanganScene1.png", {763.2f, 376.6f}, {0.9f, 0.9f}},
    {"Scene01/RadenBadanScene1.png", {779, 433}},
    {"Scene01/RadenKepalaScene1.png", {831, 576}},
    {"Scene01/TaliBusurAtasScene1.png", {724, 609.5f}, {0, 1}},
    {"Scene01/TaliBusurBawahScene1.png", {755, 438}, {0, 0}},
    {"Scene01/RadenTanganScene1.png", {771, 530}},
};

constexpr StoryPageData kPage{
    .number = 1,
    .track = "sfx/bs1,8",
    .lines = 4,
    .texts = {"Pada zaman dahulu, di ujung timur Pulau Jawa, bertahtalah seorang raja yang bijak.",
              "Putranya bernama Raden Banterang, seorang pangeran gagah yang amat senang berburu.",
              "Suatu pagi yang cerah, ia pergi ke hutan.",
              "Raden Banterang membawa busur dan anak panahnya, ditemani oleh dua orang pengawal setia."},
    .clips = {"sfx/vid01a", "sfx/vid01b", "sfx/vid01c", "sfx/vid01d"},
    .delays = {6.5f, 6.6f, 3.4f, 7.0f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = kOtherSounds,
    .prev = {PageLink::kMenu},
    .next = {2},
};

// One seed of a dandelion: it drifts twice along a downward arc, fading out
// during the second drift, and comes back.
struct Seed {
    int dandelion;  // 1..8
    int part;
    double delay;  // negative: no delay step at all
    eng::Vec2 first;
    eng::Vec2 second;
    // Set on one seed of each dandelion, so the sound plays once however many seeds fly.
    bool sound;
    // Set on one seed of each dandelion, and on one that no other outlasts. In dandelion 2 the
    // delays are 0, 0.1 and 0.2 s, so part 19 carries it.
    bool finish;
};

constexpr Seed kSeeds[] = {
    {1, 15, -1, {200, 60}, {200, 60}, true, false},   {1, 16, 0.1, {200, 60}, {200, 60}, false, true},
    {2, 17, 0, {135, 60}, {140, 60}, true, false},    {2, 18, 0.1, {150, 60}, {150, 60}, false, false},
    {2, 19, 0.2, {150, 60}, {160, 60}, false, true},  {3, 22, 0.1, {135, 60}, {140, 60}, true, true},
    {3, 23, 0.1, {135, 60}, {140, 60}, false, false}, {4, 8, 0.1, {135, 60}, {140, 60}, true, true},
    {4, 9, 0, {135, 60}, {140, 60}, false, false},    {5, 10, 0.1, {135, 60}, {140, 60}, true, true},
    {5, 11, 0, {135, 60}, {140, 60}, false, false},   {6, 12, 0.1, {135, 60}, {140, 60}, true, true},
    {7, 13, 0.1, {135, 60}, {140, 60}, true, true},   {8, 14, 0.1, {135, 60}, {140, 60}, true, true},
};

using Member = void (Scene01::*)();

constexpr Member kDandelionSounds[] = {&Scene01::sDandelion1, &Scene01::sDandelion2, &Scene01::sDandelion3,
                                       &Scene01::sDandelion4, &Scene01::sDandelion5, &Scene01::sDandelion6,
                                       &Scene01::sDandelion7, &Scene01::sDandelion8};
constexpr Member kDandelionFinishes[] = {&Scene01::bDandelion1Finish, &Scene01::bDandelion2Finish,
                                         &Scene01::bDandelion3Finish, &Scene01::bDandelion4Finish,
                                         &Scene01::bDandelion5Finish, &Scene01::bDandelion6Finish,
                                         &Scene01::bDandelion7Finish, &Scene01::bDandelion8Finish};

}  // namespace

// Comes after the sound constants and kPage because the members it writes use them. The beetle is
// no object of its own, so sKumbang is written by hand below.
KAL_PAGE_DEFINE(Scene01, SCENE01_OBJECTS, kPage)

void Scene01::sKumbang() { playSound(kKumbang); }

void Scene01::playAnimDaunTalas() {
    objectStarted(kDaunTalas);
    // The sound call sits inside the repeat, so it plays at 0, 1.6 and 3.2 s.
    part(kTaroLeafFront)
        ->runAction(repeat(seq({call([this] { sDaunTalas(); }), rotateBy(0.8, 10), rotateBy(0.8, -10)}), 3));
    part(kTaroLeafBack)->runAction(PageMoves::rocking(15, 0.8, 3));
    // The flight back undoes the flight out: (-30, -80) + (30, 80) = (0, 0). The flip in between
    // turns the beetle for the return and is taken off at the end.
    part(kBeetle)->runAction(
        seq({call([this] { sKumbang(); }), jumpBy(1.0, {-30, -80}, 10, 1), delay(0.5), flipX(true),
             jumpBy(1.0, {30, 80}, 30, 1), delay(0.5), flipX(false), call([this] { bDaunTalasFinish(); })}));
}

void Scene01::playAnimRusa() {
    objectStarted(kRusa);
    // Tail and head both rock for 3 x 0.8 = 2.4 s, so one finish call serves the two.
    part(kDeerTail)->runAction(
        seq({call([this] { sRusa(); }), PageMoves::rocking(20, 0.4, 3), call([this] { bRusaFinish(); })}));
    part(kDeerHead)->runAction(PageMoves::rocking(10, 0.4, 3));
}

void Scene01::playAnimKura() {
    objectStarted(kKura);
    // The delay holds frame 1, and going back to frame 0 before the finish call leaves the turtle
    // ready for the next touch.
    part(kTurtle)->runAction(
        seq({call([this] { sKura(); }), frames({sheetFrame(kTurtleSheet, 1)}, 0.2), delay(1.0),
             frames({sheetFrame(kTurtleSheet, 0)}, 0.2), call([this] { bKuraFinish(); })}));
}

// `object` is the enumerator from the object list and `row` the part number; the two count
// differently, as kBunga1 is 3 and kFlower1 is 5. A full turn of 360 degrees needs no turn back.
void Scene01::playFlower(int object, int row, Member sound, Member finish) {
    objectStarted(object);
    part(row)->runAction(seq({callMember(sound), rotateBy(1.0, 360), callMember(finish)}));
}

void Scene01::playAnimBunga1() { playFlower(kBunga1, kFlower1, &Scene01::sBunga1, &Scene01::bBunga1Finish); }
void Scene01::playAnimBunga2() { playFlower(kBunga2, kFlower2, &Scene01::sBunga2, &Scene01::bBunga2Finish); }
void Scene01::playAnimBunga3() { playFlower(kBunga3, kFlower3, &Scene01::sBunga3, &Scene01::bBunga3Finish); }

void Scene01::playAnimRaden() {
    objectStarted(kRaden);
    // The two strings turn opposite ways while the hand moves, and each of the three sequences
    // lasts 0.2 + 1.0 + 0.2 = 1.4 s; a change to one needs the same change in the others.
    part(kBowstringUpper)
        ->runAction(seq({call([this] { sRaden(); }), rotateBy(0.2, -10), delay(1.0), rotateBy(0.2, 10)}));
    part(kBowstringLower)->runAction(seq({rotateBy(0.2, 10), delay(1.0), rotateBy(0.2, -10)}));
    part(kRadenHand)->runAction(seq({moveBy(0.2, {20, 5}), delay(1.0), moveBy(0.2, {-20, -5}), call([this] {
                                         bRadenFinish();
                                     })}));
}

void Scene01::playAnimPengawal1() {
    // The guards' sound members are crossed: this one plays sPengawal2, which is kPengawalPedang,
    // and the other plays sPengawal1. The started and finished calls keep the guard's own index.
    objectStarted(kPengawal1);
    part(kGuard1Bundle)->runAction(seq({moveBy(0.2, {20, -100}), delay(1.0), moveBy(0.2, {-20, 100})}));
    part(kGuard1Sword)
        ->runAction(seq({call([this] { sPengawal2(); }), moveBy(0.2, {-10, 10}), delay(1.0),
                         moveBy(0.2, {10, -10}), call([this] { bPengawal1Finish(); })}));
    part(kGuard1Hand)->runAction(seq({rotateBy(0.2, 20), delay(1.0), rotateBy(0.2, -20)}));
}

void Scene01::playAnimPengawal2() {
    objectStarted(kPengawal2);
    part(kGuard2Hand)
        ->runAction(seq({call([this] { sPengawal1(); }), rotateBy(0.2, 20), delay(1.0), rotateBy(0.2, -20),
                         call([this] { bPengawal2Finish(); })}));
}

void Scene01::playAnimPohon() {
    objectStarted(kPohon);
    // Moves nothing: the background only carries the timer that finishes the object after 1 s.
    part(kBackground)->runAction(seq({delay(1.0), call([this] { bPohonFinish(); })}));
}

void Scene01::blowDandelion(int dandelion) {
    // Relies on the dandelion enumerators being consecutive and on a number from 1 to 8, the range
    // of both member tables. Dandelion 3 gives object 10 + 3 - 1 = 12, which is kDandelion3, and k
    // = 2.
    objectStarted(kDandelion1 + dandelion - 1);
    const auto k = static_cast<std::size_t>(dandelion - 1);
    const Member sound = kDandelionSounds[k];
    const Member finish = kDandelionFinishes[k];
    for (const Seed& seed : kSeeds) {
        if (seed.dandelion != dandelion) continue;
        std::vector<eng::ActionPtr> steps;
        if (seed.sound) steps.push_back(callMember(sound));
        if (seed.delay >= 0) steps.push_back(delay(seed.delay));
        steps.push_back(jumpBy(1.6, seed.first, -40, 1));
        // The fade starts 1.0 s into the second drift and takes 0.6 s, so the seed vanishes just
        // as the 1.6 s drift ends.
        steps.push_back(spawn({jumpBy(1.6, seed.second, -40, 1), seq({delay(1.0), fadeOut(0.6)})}));
        steps.push_back(delay(0.5));
        // Puts the seed at its table position while it is invisible; being absolute, this holds
        // whatever the two drift offsets add up to.
        steps.push_back(place(partData(seed.part).position));
        steps.push_back(fadeIn(0.4));
        if (seed.finish) steps.push_back(callMember(finish));
        part(seed.part)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

// playObject's table needs a member for each object, hence these one-line forwards.
void Scene01::playAnimDandelion1() { blowDandelion(1); }
void Scene01::playAnimDandelion2() { blowDandelion(2); }
void Scene01::playAnimDandelion3() { blowDandelion(3); }
void Scene01::playAnimDandelion4() { blowDandelion(4); }
void Scene01::playAnimDandelion5() { blowDandelion(5); }
void Scene01::playAnimDandelion6() { blowDandelion(6); }
void Scene01::playAnimDandelion7() { blowDandelion(7); }
void Scene01::playAnimDandelion8() { blowDandelion(8); }
