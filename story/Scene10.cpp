/*
 * Builds page ten from constant tables and gives each of its five touchable objects an animation.
 * The tables are gathered in kPage, from which the StoryPage base makes the pictures, reads the
 * narration and starts objects on a touch or in auto play. An animation first marks its object
 * busy, then runs sequences on numbered picture parts, and its finish call comes as the last step.
 * The moves are relative and come in opposite pairs, so a part ends where it began.
 */
#include "story/Scene10.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    kTiger = 2,
    kCrocodile = 4,
    kMonkey = 5,
    kRadenLeftShoulder = 6,
    kRadenHead = 8,
    kRadenLeftHand = 9,
    kSuratiLeftShoulder = 10,
    kSuratiRightShoulder = 12,
    kSuratiRightHand = 13,
    kSuratiLeftHand = 14,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene10, SCENE10_OBJECTS)

namespace {

enum Sheet { kCrocodileSheet };

// The objects' indices, such as kBuaya, are visible here too, so a sound whose object has the same
// name carries the suffix Sound.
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

// The order is tied to Part: the fourth entry is kCrocodile. A picture inserted in the middle
// shifts the numbers after it, and the animations would then move the wrong parts.
constexpr PagePicture kPictures[] = {
    {"Scene10/Background1Scene10.jpg", {512, 384}},
    {"Scene10/HarimauScene10.png", {912, 489}},
    {"Scene10/Background2Scene10.png", {665, 385}},
    {nullptr, {397, 329}, {0.5f, 0.5f}, kCrocodileSheet},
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

// A delay runs from the start of one line to the start of the next. After the opening half second
// the lines start at 0.5, 6.2, 12.8 and 19.3 s, and the narration ends at 26.0 s.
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

}  // namespace

KAL_PAGE_DEFINE(Scene10, SCENE10_OBJECTS, kPage)

void Scene10::playAnimBuaya() {
    objectStarted(kBuaya);
    // One animation, shown twice.
    auto snap = frames({sheetFrame(kCrocodileSheet, 1), sheetFrame(kCrocodileSheet, 0)}, 0.2);
    // The last move undoes the first, (-60, -60) against (60, 60); if they differed, the crocodile
    // would drift a little further with every touch.
    part(kCrocodile)
        ->runAction(seq({moveBy(1.0, {-60, -60}), callMember(&Scene10::sBuaya), snap, delay(0.5),
                         callMember(&Scene10::sBuaya), snap, moveBy(1.0, {60, 60}),
                         callMember(&Scene10::bBuayaFinish)}));
}

void Scene10::playAnimMonyet() {
    objectStarted(kMonyet);
    part(kMonkey)->runAction(seq({callMember(&Scene10::sMonyet), PageMoves::hop(1.2, 65), delay(0.5),
                                  PageMoves::hop(1.2, 65), callMember(&Scene10::bMonyetFinish)}));
}

void Scene10::playAnimSurati() {
    objectStarted(kSurati);
    // Four parts run side by side for 0.3 + 1.0 + 0.3 = 1.6 s each. Keep the lengths equal: only
    // the left hand's sequence carries the finish call, and it reports the end for all four.
    part(kSuratiLeftShoulder)
        ->runAction(seq({callMember(&Scene10::sSurati), rotateBy(0.3, -20), delay(1.0), rotateBy(0.3, 20)}));
    part(kSuratiRightShoulder)->runAction(seq({rotateBy(0.3, -10), delay(1.0), rotateBy(0.3, 10)}));
    part(kSuratiRightHand)
        ->runAction(seq({PageMoves::swing(0.3, 5, {7, 2}), delay(1.0), PageMoves::swing(0.3, -5, {-7, -2})}));
    part(kSuratiLeftHand)
        ->runAction(seq({PageMoves::swing(0.3, 5, {8, 11}), delay(1.0), PageMoves::swing(0.3, -5, {-8, -11}),
                         callMember(&Scene10::bSuratiFinish)}));
}

void Scene10::playAnimHarimau() {
    objectStarted(kHarimau);
    // The tiger hops 50 to the left, waits a second and slides the same 50 back.
    part(kTiger)->runAction(seq({callMember(&Scene10::sHarimau), PageMoves::hop(0.8, {-50, 0}, 6), delay(1.0),
                                 moveBy(1.0, {50, 0}), callMember(&Scene10::bHarimauFinish)}));
}

void Scene10::playAnimRaden() {
    objectStarted(kRaden);
    part(kRadenLeftShoulder)
        ->runAction(seq({callMember(&Scene10::sRaden), rotateBy(0.3, -20), delay(1.2), rotateBy(0.3, 20)}));
    // The nod is over after 0.5 s while the arm takes 1.8 s, so the finish call belongs to the
    // hand.
    part(kRadenHead)->runAction(seq({rotateBy(0.2, 5), rotateBy(0.3, -5)}));
    part(kRadenLeftHand)
        ->runAction(seq({PageMoves::swing(0.3, 10, {2, 16}), delay(1.2),
                         PageMoves::swing(0.3, -10, {-2, -16}), callMember(&Scene10::bRadenFinish)}));
}
