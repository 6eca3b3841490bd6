#include "story/Scene10.h"

#include "engine/core/actions/Actions.h"

using namespace eng::act;

namespace {

// Picture rows, in draw order.
enum Row {
    kHarimau = 1,
    kBuaya = 3,
    kMonyet = 4,
    kRadenBahuKiri = 5,
    kRadenKepala = 7,
    kRadenTanganKiri = 8,
    kSuratiBahuKiri = 9,
    kSuratiBahuKanan = 11,
    kSuratiTanganKanan = 12,
    kSuratitanganKiri = 13,
};

enum Object { kBuayaObject, kMonyetObject, kSuratiObject, kHarimauObject, kRadenObject };

enum Sheet { kBuayaSheet };

constexpr const char* kBuayaSound = "sfx/s10Buaya";
constexpr const char* kMonyetSound = "sfx/s10Monyet";
constexpr const char* kSuratiSound = "sfx/s10Surati";
constexpr const char* kHarimauSound = "sfx/s10Harimau";
constexpr const char* kRaja = "sfx/s10Raja";

constexpr const char* kEffects[] = {kBuayaSound, kMonyetSound, kSuratiSound, kHarimauSound, kRaja};

constexpr PageSheet kSheets[] = {{"gfx/Scene10/BuayaScene10.png", 2, {290, 190}}};

// Every anchor on this page keeps its picture in place.
constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
    return {image, position, anchor, -1, true};
}

constexpr PagePicture kPictures[] = {
    {"Scene10/Background1Scene10.jpg", {512, 384}},
    {"Scene10/HarimauScene10.png", {912, 489}},
    {"Scene10/Background2Scene10.png", {665, 385}},
    {nullptr, {397, 329}, {0.5f, 0.5f}, kBuayaSheet},
    {"Scene10/MonyetScene10.png", {29, 310}},
    anchored("Scene10/RadenBahuKiriScene10.png", {919, 363}, {0.2f, 0.75f}),
    {"Scene10/RadenBadanScene10.png", {913, 248}},
    anchored("Scene10/RadenKepalaScene10.png", {854, 417}, {0.4f, 0.2f}),
    anchored("Scene10/RadenTanganKiriScene10.png", {960, 382}, {0.25f, 0.2f}),
    anchored("Scene10/SuratiBahuKiriScene10.png", {714, 273}, {0.2f, 0.8f}),
    {"Scene10/SuratiBadanScene10.png", {700, 255}},
    anchored("Scene10/SuratiBahuKananScene10.png", {674, 260}, {0.5f, 0.8f}),
    anchored("Scene10/SuratiTanganKananScene10.png", {702, 261}, {0.15f, 0.2f}),
    anchored("Scene10/SuratitanganKiriScene10.png", {742, 278}, {0.1f, 0.1f}),
};

constexpr PageObject kObjects[] = {
    {"Buaya", {273, 262, 250, 150}}, {"Monyet", {-13, 258, 100, 100}}, {"Surati", {630, 161, 150, 200}},
    {"Harimau", {798, 449, 120, 120}}, {"Raden", {803, 182, 200, 250}},
};

constexpr StoryPageData kPage{
    .number = 10,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts = {"Raden Banterang menyeret Putri Surati ke tepi sebuah sungai besar yang keruh airnya.",
              "Ia berniat menenggelamkan Putri Surati di sungai itu, tanpa mau mendengar penjelasannya.",
              "Namun, ketika ia mengetahui bahwa lelaki yang menemuinya ialah kakak Putri Surati,",
              "ia semakin marah karena mengira istrinya telah bersekongkol untuk membunuhnya."},
    .clips = {"sfx/vid10a", "sfx/vid10b", "sfx/vid10c", "sfx/vid10d"},
    .delays = {5.7f, 6.6f, 6.5f, 6.7f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {9},
    .next = {11},
};

using Member = void (Scene10::*)();

constexpr Member kAnimations[] = {&Scene10::playAnimBuaya, &Scene10::playAnimMonyet, &Scene10::playAnimSurati,
                                  &Scene10::playAnimHarimau, &Scene10::playAnimRaden};
static_assert(std::size(kAnimations) == std::size(kObjects));

// A part turns and shifts at once.
eng::ActionPtr swing(double seconds, float degrees, eng::Vec2 offset) {
    return spawn({rotateBy(seconds, degrees), moveBy(seconds, offset)});
}

}  // namespace

Scene10::Scene10() : StoryPage(kPage) {}

eng::Scene::Ptr Scene10::scene() { return makeScene<Scene10>(); }

const StoryPageData& Scene10::pageData() { return kPage; }

void Scene10::playObject(int index) { runMember(this, kAnimations, index); }

void Scene10::sBuaya() { playSound(kBuayaSound); }
void Scene10::sMonyet() { playSound(kMonyetSound); }
void Scene10::sSurati() { playSound(kSuratiSound); }
void Scene10::sHarimau() { playSound(kHarimauSound); }
void Scene10::sRaden() { playSound(kRaja); }

void Scene10::playAnimBuaya() {
    objectStarted(kBuayaObject);
    // One animation, shown twice.
    auto snap = frames({sheetFrame(kBuayaSheet, 1), sheetFrame(kBuayaSheet, 0)}, 0.2);
    picture(kBuaya)->runAction(seq({moveBy(1.0, {-60, -60}), call([this] { sBuaya(); }), snap, delay(0.5),
                                    call([this] { sBuaya(); }), snap, moveBy(1.0, {60, 60}),
                                    call([this] { bBuayaFinish(); })}));
}

void Scene10::playAnimMonyet() {
    objectStarted(kMonyetObject);
    picture(kMonyet)->runAction(seq({call([this] { sMonyet(); }), jumpBy(1.2, {0, 0}, 65, 1), delay(0.5),
                                     jumpBy(1.2, {0, 0}, 65, 1), call([this] { bMonyetFinish(); })}));
}

void Scene10::playAnimSurati() {
    objectStarted(kSuratiObject);
    picture(kSuratiBahuKiri)
        ->runAction(seq({call([this] { sSurati(); }), rotateBy(0.3, -20), delay(1.0), rotateBy(0.3, 20)}));
    picture(kSuratiBahuKanan)->runAction(seq({rotateBy(0.3, -10), delay(1.0), rotateBy(0.3, 10)}));
    picture(kSuratiTanganKanan)->runAction(seq({swing(0.3, 5, {7, 2}), delay(1.0), swing(0.3, -5, {-7, -2})}));
    picture(kSuratitanganKiri)
        ->runAction(seq({swing(0.3, 5, {8, 11}), delay(1.0), swing(0.3, -5, {-8, -11}),
                         call([this] { bSuratiFinish(); })}));
}

void Scene10::playAnimHarimau() {
    objectStarted(kHarimauObject);
    picture(kHarimau)->runAction(seq({call([this] { sHarimau(); }), jumpBy(0.8, {-50, 0}, 6, 1), delay(1.0),
                                      moveBy(1.0, {50, 0}), call([this] { bHarimauFinish(); })}));
}

void Scene10::playAnimRaden() {
    objectStarted(kRadenObject);
    picture(kRadenBahuKiri)
        ->runAction(seq({call([this] { sRaden(); }), rotateBy(0.3, -20), delay(1.2), rotateBy(0.3, 20)}));
    picture(kRadenKepala)->runAction(seq({rotateBy(0.2, 5), rotateBy(0.3, -5)}));
    picture(kRadenTanganKiri)
        ->runAction(seq({swing(0.3, 10, {2, 16}), delay(1.2), swing(0.3, -10, {-2, -16}),
                         call([this] { bRadenFinish(); })}));
}

void Scene10::bBuayaFinish() { objectFinished(kBuayaObject); }
void Scene10::bMonyetFinish() { objectFinished(kMonyetObject); }
void Scene10::bSuratiFinish() { objectFinished(kSuratiObject); }
void Scene10::bHarimauFinish() { objectFinished(kHarimauObject); }
void Scene10::bRadenFinish() { objectFinished(kRadenObject); }
