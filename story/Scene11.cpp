#include "story/Scene11.h"

#include "engine/core/actions/Actions.h"

using namespace eng::act;

namespace {

// Picture rows, in draw order.
enum Row {
    kDaunSungai1 = 1,
    kDaunSungai2 = 2,
    kKepiting = 3,
    kRadenTanganKanan = 4,
    kRadenBahuKanan = 5,
    kRadenBahuKiri = 7,
    kTutupKeris = 8,
    kRadenTanganKiri = 10,
    kSuratiBahuKiri = 11,
    kSuratiTanganKanan = 13,
    kSuratiTanganKiri = 14,
    kSigungBadan = 15,
    kSigungEkor = 16,
};

enum Object { kTupaiObject, kRadenObject, kSuratiObject, kKepitingObject, kDaun1Object, kDaun2Object };

enum Sheet { kKepitingSheet };

constexpr const char* kSigung = "sfx/s11Sigung";
constexpr const char* kRajaMarah = "sfx/s11RajaMarah";
constexpr const char* kSuratiSumpah = "sfx/s11SuratiSumpah";
constexpr const char* kKepitingSound = "sfx/s11Kepiting";
constexpr const char* kDaunSungai = "sfx/s11DaunSungai";

constexpr const char* kEffects[] = {kSigung, kRajaMarah, kSuratiSumpah, kKepitingSound, kDaunSungai};

constexpr PageSheet kSheets[] = {{"gfx/Scene11/KepitingScene11.png", 2, {68, 46}}};

constexpr eng::Vec2 kDaun1Place{118, 424};
constexpr eng::Vec2 kDaun2Place{172, 259};

// Every anchor on this page keeps its picture in place.
constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
    return {image, position, anchor, -1, true};
}

constexpr PagePicture kPictures[] = {
    {"Scene11/BackgroundScene11.jpg", {512, 384}},
    {"Scene11/DaunSungai1Scene11.png", kDaun1Place},
    {"Scene11/DaunSungai2Scene11.png", kDaun2Place},
    {nullptr, {339, 167}, {0.5f, 0.5f}, kKepitingSheet},
    anchored("Scene11/RadenTanganKananScene11.png", {841, 351}, {0.1f, 0.9f}),
    anchored("Scene11/RadenBahuKananScene11.png", {791, 429}, {0.2f, 0.8f}),
    {"Scene11/RadenBadanScene11.png", {735, 301}},
    anchored("Scene11/RadenBahuKiriScene11.png", {723, 374}, {0.5f, 0.8f}),
    {"Scene11/TutupKerisScene11.png", {792, 315}},
    {"Scene11/RadenSabukScene11.png", {764, 308}},
    anchored("Scene11/RadenTanganKiriScene11.png", {661, 307}, {1.0f, 0.7f}),
    anchored("Scene11/SuratiBahuKiriScene11.png", {520, 484}, {0.15f, 0.85f}),
    {"Scene11/SuratiBadanScene11.png", {492, 370}},
    anchored("Scene11/SuratiTanganKananScene11.png", {389, 589}, {0.5f, 0.1f}),
    anchored("Scene11/SuratiTanganKiriScene11.png", {517, 476}, {0.8f, 0.2f}),
    {"Scene11/SigungBadanScene11.png", {834, 570}},
    // Its drop back to rest is written for this size.
    {"Scene11/SigungEkorScene11.png", {795, 583}, {1.0f, 0.1f}, -1, true, 255, {38, 48}},
};

constexpr int kAnchorOrder[] = {kRadenTanganKanan, kRadenTanganKiri, kRadenBahuKanan,   kRadenBahuKiri,
                                kSigungEkor,       kSuratiBahuKiri,  kSuratiTanganKanan, kSuratiTanganKiri};

constexpr PageObject kObjects[] = {
    {"Tupai", {768, 535, 100, 100}},   {"Raden", {634, 117, 200, 400}}, {"Surati", {415, 184, 150, 400}},
    {"Kepiting", {294, 120, 100, 100}}, {"Daun1", {71, 385, 100, 100}}, {"Daun2", {124, 207, 100, 100}},
};

constexpr StoryPageData kPage{
    .number = 11,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts = {"Putri Surati terus memohon. Karena tak ada yang mau mendengar, ia pun bersumpah:",
              "\"Kakanda! Jika air sungai ini menjadi jernih dan berbau harum, berarti Adinda tidak bersalah.",
              "Tetapi, jika tetap keruh dan berbau busuk, Adinda memang salah!\"",
              "Bukannya percaya, Raden Banterang justru menikam istrinya dengan keris pusaka."},
    .clips = {"sfx/vid11a", "sfx/vid11b", "sfx/vid11c", "sfx/vid11d"},
    .delays = {6.6f, 6.7f, 5.7f, 6.2f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {10},
    .next = {12},
    .anchorOrder = kAnchorOrder,
};

using Member = void (Scene11::*)();

constexpr Member kAnimations[] = {&Scene11::playAnimTupai,    &Scene11::playAnimRaden, &Scene11::playAnimSurati,
                                  &Scene11::playAnimKepiting, &Scene11::playAnimDaun1, &Scene11::playAnimDaun2};
static_assert(std::size(kAnimations) == std::size(kObjects));

eng::ActionPtr hop() { return jumpBy(0.6, {80, 20}, 50, 1); }
eng::ActionPtr landing() { return jumpBy(0.2, {0, 0}, 10, 1); }

// A part turns and shifts at once.
eng::ActionPtr swing(double seconds, float degrees, eng::Vec2 offset) {
    return spawn({rotateBy(seconds, degrees), moveBy(seconds, offset)});
}

}  // namespace

Scene11::Scene11() : StoryPage(kPage) {}

eng::Scene::Ptr Scene11::scene() { return makeScene<Scene11>(); }

const StoryPageData& Scene11::pageData() { return kPage; }

void Scene11::playObject(int index) { runMember(this, kAnimations, index); }

void Scene11::sTupai() { playSound(kSigung); }
void Scene11::sRaden() { playSound(kRajaMarah); }
void Scene11::sSurati() { playSound(kSuratiSumpah); }
void Scene11::sKepiting() { playSound(kKepitingSound); }
void Scene11::sDaun1() { playSound(kDaunSungai); }
void Scene11::sDaun2() { playSound(kDaunSungai); }

void Scene11::playAnimTupai() {
    objectStarted(kTupaiObject);
    auto sound = [this] { return call([this] { sTupai(); }); };
    // Four hops to the right and off the screen, then a drop from above the
    // top edge back to rest.
    picture(kSigungBadan)
        ->runAction(seq({repeat(seq({hop(), sound(), delay(0.4)}), 3), hop(), sound(), delay(1.4),
                         place({834, 820}), moveBy(0.4, {0, -250}), sound(), landing()}));
    // The tail's rest is (814, 563.8) for its 38 x 48 picture.
    picture(kSigungEkor)
        ->runAction(seq({repeat(seq({spawn({hop(), rotateBy(0.6, -30)}), rotateBy(0.4, 30)}), 3),
                         spawn({hop(), rotateBy(0.6, -30)}), rotateBy(1.4, 30), place({814, 813.8f}),
                         moveBy(0.4, {0, -250}), landing(), call([this] { bTupaiFinish(); })}));
}

void Scene11::playAnimRaden() {
    objectStarted(kRadenObject);
    picture(kRadenTanganKanan)
        ->runAction(seq({call([this] { sRaden(); }), rotateBy(0.4, 5), delay(1.0), rotateBy(0.4, -5)}));
    picture(kRadenBahuKiri)
        ->runAction(seq({rotateBy(0.4, -20), rotateBy(0.3, 13), rotateBy(0.3, -13), delay(0.4), rotateBy(0.4, 20)}));
    picture(kTutupKeris)->runAction(seq({moveBy(0.4, {6, 30}), delay(1.2), moveBy(0.2, {-6, -30})}));
    picture(kRadenTanganKiri)
        ->runAction(seq({swing(0.4, 16, {30, 11}), swing(0.3, -10, {-20, -6}), swing(0.3, 10, {20, 6}), delay(0.4),
                         swing(0.4, -16, {-30, -11}), call([this] { bRadenFinish(); })}));
}

void Scene11::playAnimSurati() {
    objectStarted(kSuratiObject);
    picture(kSuratiTanganKanan)
        ->runAction(seq({call([this] { sSurati(); }), delay(1.2), rotateBy(0.3, -10), rotateBy(0.3, 10),
                         rotateBy(0.3, -10), rotateBy(0.3, 10), rotateBy(0.3, -10), delay(0.8), rotateBy(0.3, 10),
                         call([this] { bSuratiFinish(); })}));
    picture(kSuratiTanganKiri)->runAction(repeat(seq({rotateBy(0.2, 5), rotateBy(0.2, -5)}), 3));
}

void Scene11::playAnimKepiting() {
    objectStarted(kKepitingObject);
    auto snap = frames({sheetFrame(kKepitingSheet, 1), sheetFrame(kKepitingSheet, 0)}, 0.2);
    picture(kKepiting)
        ->runAction(seq({call([this] { sKepiting(); }),
                         spawn({repeat(snap, 4), repeat(seq({moveBy(0.2, {6, 0}), moveBy(0.2, {-6, 0})}), 4)}),
                         call([this] { bKepitingFinish(); })}));
}

void Scene11::playAnimDaun1() {
    objectStarted(kDaun1Object);
    picture(kDaunSungai1)
        ->runAction(seq({call([this] { sDaun1(); }), moveBy(1.0, {100, -70}), moveBy(1.8, {-280, -80}), delay(0.8),
                         fadeOut(0.3), place(kDaun1Place), fadeIn(0.3), call([this] { bDaun1Finish(); })}));
}

void Scene11::playAnimDaun2() {
    objectStarted(kDaun2Object);
    picture(kDaunSungai2)
        ->runAction(seq({call([this] { sDaun2(); }), moveBy(1.0, {80, -70}), moveBy(2.1, {-330, -90}), delay(0.8),
                         fadeOut(0.3), place(kDaun2Place), fadeIn(0.3), call([this] { bDaun2Finish(); })}));
}

void Scene11::bTupaiFinish() { objectFinished(kTupaiObject); }
void Scene11::bRadenFinish() { objectFinished(kRadenObject); }
void Scene11::bSuratiFinish() { objectFinished(kSuratiObject); }
void Scene11::bKepitingFinish() { objectFinished(kKepitingObject); }
void Scene11::bDaun1Finish() { objectFinished(kDaun1Object); }
void Scene11::bDaun2Finish() { objectFinished(kDaun2Object); }
