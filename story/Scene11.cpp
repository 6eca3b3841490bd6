/*
 * Sets up page eleven's tables and animates its six touchable objects. The base class builds the
 * pictures from kPage and calls into the animations here, which look parts up by their number in
 * the picture table. Objects made of several parts run one sequence per part, timed to end
 * together, with the finish call on one of them. Most sequences undo their own moves, while the
 * small animal and the leaves leave their place and are put back by absolute positions, which must
 * agree with the table.
 */
#include "story/Scene11.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    kLeaf1 = 2,
    kLeaf2 = 3,
    kCrab = 4,
    kRadenRightHand = 5,
    kRadenRightShoulder = 6,
    kRadenLeftShoulder = 8,
    kKerisCover = 9,
    kRadenLeftHand = 11,
    kSuratiLeftShoulder = 12,
    kSuratiRightHand = 14,
    kSuratiLeftHand = 15,
    kAnimalBody = 16,
    kAnimalTail = 17,
};

}  // namespace

// Object indices count from 0 in touch order, whereas the picture parts above count from 1; the
// two must not be mixed.
KAL_PAGE_OBJECTS(Scene11, SCENE11_OBJECTS)

namespace {

enum Sheet { kCrabSheet };

constexpr const char* kSigung = "sfx/s11Sigung";
constexpr const char* kRajaMarah = "sfx/s11RajaMarah";
constexpr const char* kSuratiSumpah = "sfx/s11SuratiSumpah";
constexpr const char* kKepitingSound = "sfx/s11Kepiting";
constexpr const char* kDaunSungai = "sfx/s11DaunSungai";

// The two leaves share one sound, so six objects need only five names here.
constexpr const char* kEffects[] = {kSigung, kRajaMarah, kSuratiSumpah, kKepitingSound, kDaunSungai};

constexpr PageSheet kSheets[] = {{"gfx/Scene11/KepitingScene11.png", 2, {68, 46}}};

// Every anchor on this page keeps its picture in place.
constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
    return {image, position, anchor, -1, true};
}
// Changes its own by-value copy and returns it, so it can wrap anchored() inside the constant
// table.
constexpr PagePicture sized(PagePicture part, eng::Size size) {
    part.placeholder = size;
    return part;
}

constexpr PagePicture kPictures[] = {
    {"Scene11/BackgroundScene11.jpg", {512, 384}},
    {"Scene11/DaunSungai1Scene11.png", {118, 424}},
    {"Scene11/DaunSungai2Scene11.png", {172, 259}},
    {nullptr, {339, 167}, {0.5f, 0.5f}, kCrabSheet},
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
    sized(anchored("Scene11/SigungEkorScene11.png", {795, 583}, {1.0f, 0.1f}), {38, 48}),
};

// With this list present, the base anchors only the parts named in it. A new anchored() picture
// must be added here as well, or its anchor is not applied.
constexpr int kAnchorOrder[] = {kRadenRightHand, kRadenLeftHand,      kRadenRightShoulder, kRadenLeftShoulder,
                                kAnimalTail,     kSuratiLeftShoulder, kSuratiRightHand,    kSuratiLeftHand};

constexpr StoryPageData kPage{
    .number = 11,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts =
        {"Putri Surati terus memohon. Karena tak ada yang mau mendengar, ia pun bersumpah:",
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

// Four of these carry the body from x = 834 to 834 + 4 * 80 = 1154, beyond the right edge of a
// page whose background is centred at 512.
eng::ActionPtr hopRight() { return PageMoves::hop(0.6, {80, 20}, 50); }
eng::ActionPtr landing() { return PageMoves::hop(0.2, 10); }

}  // namespace

KAL_PAGE_DEFINE(Scene11, SCENE11_OBJECTS, kPage)

void Scene11::playAnimTupai() {
    // Body and tail must keep step: three rounds of 1.0 s, a hop of 0.6, a wait of 1.4, a fall of
    // 0.4 and a landing of 0.2 make 5.6 s for both. The fall starts 250 above rest, so the body
    // goes from 820 to its table height of 570.
    objectStarted(kTupai);
    auto sound = [this] { return callMember(&Scene11::sTupai); };
    // Four hops to the right and off the screen, then a drop from above the
    // top edge back to rest.
    part(kAnimalBody)
        ->runAction(seq({repeat(seq({hopRight(), sound(), delay(0.4)}), 3), hopRight(), sound(), delay(1.4),
                         place({834, 820}), moveBy(0.4, {0, -250}), sound(), landing()}));
    // The tail's rest is (814, 563.8) for its 38 x 48 picture.
    part(kAnimalTail)
        ->runAction(seq({repeat(seq({spawn({hopRight(), rotateBy(0.6, -30)}), rotateBy(0.4, 30)}), 3),
                         spawn({hopRight(), rotateBy(0.6, -30)}), rotateBy(1.4, 30), place({814, 813.8f}),
                         moveBy(0.4, {0, -250}), landing(), callMember(&Scene11::bTupaiFinish)}));
}

void Scene11::playAnimRaden() {
    objectStarted(kRaden);
    // Each of the four sequences lasts 1.8 s. For the left shoulder that is 0.4 + 0.3 + 0.3 + 0.4
    // + 0.4, and its turns add up to -20 + 13 - 13 + 20 = 0.
    part(kRadenRightHand)
        ->runAction(seq({callMember(&Scene11::sRaden), rotateBy(0.4, 5), delay(1.0), rotateBy(0.4, -5)}));
    part(kRadenLeftShoulder)
        ->runAction(
            seq({rotateBy(0.4, -20), rotateBy(0.3, 13), rotateBy(0.3, -13), delay(0.4), rotateBy(0.4, 20)}));
    part(kKerisCover)->runAction(seq({moveBy(0.4, {6, 30}), delay(1.2), moveBy(0.2, {-6, -30})}));
    part(kRadenLeftHand)
        ->runAction(seq({PageMoves::swing(0.4, 16, {30, 11}), PageMoves::swing(0.3, -10, {-20, -6}),
                         PageMoves::swing(0.3, 10, {20, 6}), delay(0.4),
                         PageMoves::swing(0.4, -16, {-30, -11}), callMember(&Scene11::bRadenFinish)}));
}

void Scene11::playAnimSurati() {
    objectStarted(kSurati);
    // The five turns leave the hand at -10, where it stays for 0.8 s before the last turn brings
    // it back to 0. The whole gesture takes 3.8 s.
    part(kSuratiRightHand)
        ->runAction(seq({callMember(&Scene11::sSurati), delay(1.2), rotateBy(0.3, -10), rotateBy(0.3, 10),
                         rotateBy(0.3, -10), rotateBy(0.3, 10), rotateBy(0.3, -10), delay(0.8),
                         rotateBy(0.3, 10), callMember(&Scene11::bSuratiFinish)}));
    part(kSuratiLeftHand)->runAction(PageMoves::rocking(5, 0.2, 3));
}

void Scene11::playAnimKepiting() {
    objectStarted(kKepiting);
    auto snap = frames({sheetFrame(kCrabSheet, 1), sheetFrame(kCrabSheet, 0)}, 0.2);
    // The shake runs four times 0.4 s beside the snapping, and each round returns the 6 it moved.
    // The finish call stands after the spawn, so it waits for both.
    part(kCrab)->runAction(
        seq({callMember(&Scene11::sKepiting),
             spawn({repeat(snap, 4), repeat(seq({moveBy(0.2, {6, 0}), moveBy(0.2, {-6, 0})}), 4)}),
             callMember(&Scene11::bKepitingFinish)}));
}

void Scene11::playAnimDaun1() {
    objectStarted(kDaun1);
    // The leaf's centre drifts from (118, 424) by way of (218, 354) to (-62, 274), past the left
    // edge. The jump back falls between the two fades, while the leaf is invisible. The table
    // position is its true rest only because this part is not anchored; anchoring would shift it.
    part(kLeaf1)->runAction(seq(
        {callMember(&Scene11::sDaun1), moveBy(1.0, {100, -70}), moveBy(1.8, {-280, -80}), delay(0.8),
         fadeOut(0.3), place(partData(kLeaf1).position), fadeIn(0.3), callMember(&Scene11::bDaun1Finish)}));
}

void Scene11::playAnimDaun2() {
    objectStarted(kDaun2);
    // Same course as the first leaf with its own distances: (172, 259), (252, 189), (-78, 99).
    part(kLeaf2)->runAction(seq(
        {callMember(&Scene11::sDaun2), moveBy(1.0, {80, -70}), moveBy(2.1, {-330, -90}), delay(0.8),
         fadeOut(0.3), place(partData(kLeaf2).position), fadeIn(0.3), callMember(&Scene11::bDaun2Finish)}));
}
