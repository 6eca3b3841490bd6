/*
 * Lays out the pictures, sounds and narration of one story page and animates its nine touch
 * objects with timed action sequences on numbered parts. Several parts can move for one touch,
 * such as the horse's legs, head and tail, and they keep in step through delays and durations that
 * add up to matching times. The sound starts with the animation, and the finish callback closes
 * one of the sequences. Turns and moves are written to bring a part back to its resting pose, so
 * that repeated touches do not make it drift.
 */
#include "story/Scene04.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // The table lists the second spectator before the first, so these two numbers run against the
    // names, while the sheets follow the names' order.
    kSpectator2 = 2,
    kSpectator1 = 3,
    kSpectator3 = 4,
    kRadenHead = 7,
    kRadenHand = 8,
    kSuratiHand = 9,
    kSuratiShoulder = 10,
    kSuratiBody = 11,
    kFrontWheel = 13,
    kRearWheel = 14,
    // The front leg pictures serve rows 15 and 16 and again rows 23 and 24, the hind ones rows 18
    // and 19 and again 21 and 22. Just the first front pair and the second hind pair are animated;
    // the other two legs stand still.
    kFarFrontLegLower = 15,
    kFarFrontLegUpper = 16,
    kTail = 17,
    kNearBackLegLower = 21,
    kNearBackLegUpper = 22,
    kHorseHead = 26,
    kAvocado = 28,
    kStarFruit = 29,
    kApple = 30,
    kGrapes = 31,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene04, SCENE04_OBJECTS)

namespace {

// Index into kSheets, and the number the two spectator rows in kPictures refer to.
enum Sheet { kSpectator1Sheet, kSpectator2Sheet };

constexpr const char* kBuahSound = "sfx/s4Buah";
constexpr const char* kKudaSound = "sfx/s4Kuda";
constexpr const char* kRoda = "sfx/s4Roda";
constexpr const char* kSuratiSound = "sfx/s4Surati";
constexpr const char* kRaja = "sfx/s4Raja";
constexpr const char* kSiul = "sfx/s4PenontonSiul";
constexpr const char* kHisteris = "sfx/s4PenontonHisteris";
constexpr const char* kGadis = "sfx/s4PenontonGadis";

// Eight sounds for nine objects, because both wheels use kRoda.
constexpr const char* kEffects[] = {kBuahSound, kKudaSound, kRoda,     kSuratiSound,
                                    kRaja,      kSiul,      kHisteris, kGadis};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene04/Penonton1Scene4.png", 2, {220, 280}},
    {"gfx/Scene04/Penonton2Scene4.png", 2, {148, 340}},
};

constexpr const char* kFrontLegLower = "Scene04/KudaKakiBawahDepanKananScene4.png";
constexpr const char* kFrontLegUpper = "Scene04/KudaKakiAtasDepanKananScene4.png";
constexpr const char* kBackLegLower = "Scene04/KudaKakiBawahBelakangKananScene4.png";
constexpr const char* kBackLegUpper = "Scene04/KudaKakiAtasBelakangKananScene4.png";

// The -1 fills the sheet field of parts that have a picture file, so that the flag after it can be
// set.
constexpr PagePicture kPictures[] = {
    {"Scene04/BackgroundScene4.jpg", {512, 385}},
    {nullptr, {449, 410}, {0.5f, 0.5f}, kSpectator2Sheet},
    {nullptr, {384, 380}, {0.5f, 0.5f}, kSpectator1Sheet},
    {"Scene04/Penonton3Scene4.png", {626, 413}},
    {"Scene04/RadenBadanScene4.png", {803, 454}},
    {"Scene04/RadenBahuScene4.png", {830, 495.4f}, {0.25f, 0.1f}},
    {"Scene04/RadenKepalaScene4.png", {802, 540}},
    {"Scene04/RadenTanganScene4.png", {867.2f, 518.2f}, {0.1f, 0.1f}},
    {"Scene04/SuratiTanganScene4.png", {722.2f, 429.4f}, {0.9f, 0.1f}},
    {"Scene04/SuratiBahuScene4.png", {738.1f, 469.6f}, {0.8f, 0.9f}},
    {"Scene04/SuratiBadanScene4.png", {740, 468}},
    {"Scene04/KeretaScene4.png", {502, 330}},
    {"Scene04/RodaDepanKiriScene4.png", {621, 228}},
    {"Scene04/RodaBelakangKiriScene4.png", {873, 225}},
    {kFrontLegLower, {265, 209}, {0.75f, 0.9f}, -1, true},
    {kFrontLegUpper, {262, 287}, {0.5f, 0.8f}, -1, true},
    {"Scene04/KudaEkorScene4.png", {436, 301}, {0, 1}, -1, true},
    {kBackLegLower, {375, 220}, {0.8f, 0.9f}, -1, true},
    {kBackLegUpper, {352, 305}, {0.25f, 0.9f}, -1, true},
    {"Scene04/KudaBadanScene4.png", {309, 335}},
    {kBackLegLower, {411, 217}, {0.8f, 0.9f}, -1, true},
    {kBackLegUpper, {388, 306}, {0.25f, 0.9f}, -1, true},
    {kFrontLegLower, {250, 211}, {0.75f, 0.9f}, -1, true},
    {kFrontLegUpper, {246, 284}, {0.5f, 0.8f}, -1, true},
    {"Scene04/KudaLeherScene4.png", {241, 407}},
    {"Scene04/KudaKepala.png", {205, 458}},
    {"Scene04/MangkukBuahBagianTakTerlihatScene4.png", {75, 205}},
    {"Scene04/AlpukatScene4.png", {27, 226}},
    {"Scene04/BelimbingScene4.png", {89, 230}},
    {"Scene04/ApelScene4.png", {57, 214}},
    {"Scene04/AnggurScene4.png", {104, 229}},
    {"Scene04/ForegroundScene4.png", {512, 127}},
};

// The arrays have room for four lines; this page has three, so the last slots are filled with
// nullptr and 0 to go with .lines = 3.
constexpr StoryPageData kPage{
    .number = 4,
    .track = "sfx/bs4",
    .lines = 3,
    .texts = {"Putri Surati sangat bahagia. Hari ini ia menikah dengan pangeran rupawan.",
              "Raden Banterang dan Putri Surati naik kereta kuda yang dihias indah, berkeliling ibu kota.",
              "Rakyat bersorak senang menyambut pasangan itu, bersiul dan bertepuk tangan.", nullptr},
    .clips = {"sfx/vid04a", "sfx/vid04b", "sfx/vid04c", nullptr},
    .delays = {5.5f, 6.7f, 6.9f, 0},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {3},
    .next = {5},
};

using Member = void (Scene04::*)();

}  // namespace

KAL_PAGE_DEFINE(Scene04, SCENE04_OBJECTS, kPage)

void Scene04::playAnimBuah() {
    objectStarted(kBuah);
    // The hops start 0.1 s apart and last 0.8 s, so the grapes land last, at 0.3 + 0.8 = 1.1 s,
    // and report the finish. If another fruit got the longest delay, the callback would have to
    // move to it.
    part(kAvocado)->runAction(seq({call([this] { sBuah(); }), delay(0), PageMoves::hop(0.8, 50)}));
    part(kApple)->runAction(seq({delay(0.1), PageMoves::hop(0.8, 50)}));
    part(kStarFruit)->runAction(seq({delay(0.2), PageMoves::hop(0.8, 50)}));
    part(kGrapes)->runAction(seq({delay(0.3), PageMoves::hop(0.8, 50), call([this] { bBuahFinish(); })}));
}

void Scene04::playAnimKuda() {
    objectStarted(kKuda);
    sKuda();
    // The head turns from 2.0 to 2.8 s, the front leg kicks from 1.2 to 1.9 and 2.6 to 3.3 s, and
    // the hind leg from 1.7 to 2.4 and 2.9 to 3.6 s. The hind leg ends last of these, which is why
    // it holds the finish callback.
    part(kHorseHead)->runAction(seq({delay(2), rotateBy(0.4, -30), rotateBy(0.4, 30)}));
    part(kFarFrontLegUpper)
        ->runAction(seq({delay(1.2), rotateBy(0.35, 40), rotateBy(0.35, -40), delay(0.7), rotateBy(0.35, 40),
                         rotateBy(0.35, -40)}));
    // The lower leg is a part of its own, so it is shifted as well as turned to follow the upper
    // leg, which swings 40 degrees in the same 0.35 s. The second half takes back both turn and
    // shift. Being a lambda, it builds a new action for each kick.
    auto kick = [] {
        return seq({spawn({rotateBy(0.35, -60), moveBy(0.35, {-45, 2})}),
                    spawn({rotateBy(0.35, 60), moveBy(0.35, {45, -2})})});
    };
    part(kFarFrontLegLower)->runAction(seq({delay(1.2), kick(), delay(0.7), kick()}));
    part(kNearBackLegUpper)
        ->runAction(seq({delay(1.2), delay(0.5), rotateBy(0.35, -10), rotateBy(0.35, 10), delay(0.5),
                         rotateBy(0.35, -10), rotateBy(0.35, 10)}));
    auto push = [] {
        return seq({spawn({rotateBy(0.35, 6), moveBy(0.35, {15, 15})}),
                    spawn({rotateBy(0.35, -6), moveBy(0.35, {-15, -15})})});
    };
    // These delays repeat those of the upper hind leg; a change to one sequence alone would pull
    // the two halves of the leg apart.
    part(kNearBackLegLower)->runAction(seq({delay(1.2), delay(0.5), push(), delay(0.5), push(), call([this] {
                                                bKudaFinish();
                                            })}));
    part(kTail)->runAction(PageMoves::rocking(20, 0.2, 3));
}

void Scene04::turnWheel(int object, int row, Member sound, Member finish) {
    objectStarted(object);
    // The sound and finish arrive as member pointers, so both wheels share this sequence and still
    // report under their own object. The closing rotateTo() sets the angle to 0 instead of leaving
    // it at -720, so turns do not pile up over repeated touches.
    part(row)->runAction(seq({callMember(sound), rotateBy(2, -720), rotateTo(0, 0), callMember(finish)}));
}

void Scene04::playAnimRodadepan() {
    turnWheel(kRodadepan, kFrontWheel, &Scene04::sRodadepan, &Scene04::bRodadepanFinish);
}

void Scene04::playAnimRodaBelakang() {
    turnWheel(kRodaBelakang, kRearWheel, &Scene04::sRodaBelakang, &Scene04::bRodaBelakangFinish);
}

void Scene04::playAnimSurati() {
    objectStarted(kSurati);
    // A negative height turns the hop into a dip of 6. The hand then waves for four turns of 0.4
    // s, ending at 0.8 + 1.6 = 2.4 s, later than shoulder and body.
    part(kSuratiHand)
        ->runAction(
            seq({call([this] { sSurati(); }), PageMoves::hop(0.8, -6), rotateBy(0.4, 20), rotateBy(0.4, -20),
                 rotateBy(0.4, 20), rotateBy(0.4, -20), call([this] { bSuratiFinish(); })}));
    // Same time and depth as the hand's dip, so the three parts sink and rise as one.
    part(kSuratiShoulder)->runAction(PageMoves::hop(0.8, -6));
    part(kSuratiBody)->runAction(PageMoves::hop(0.8, -6));
}

void Scene04::playAnimRaden() {
    objectStarted(kRaden);
    // The wait of 1.6 s equals the hand's four turns of 0.4 s: he waves first, then nods, and the
    // nod's end is the end of the animation.
    part(kRadenHead)
        ->runAction(seq({call([this] { sRaden(); }), delay(1.6), moveBy(0.4, {2, -2}), moveBy(0.4, {-2, 2}),
                         call([this] { bRadenFinish(); })}));
    part(kRadenHand)
        ->runAction(seq({rotateBy(0.4, -20), rotateBy(0.4, 20), rotateBy(0.4, -20), rotateBy(0.4, 20)}));
}

void Scene04::playAnimPenonton1() {
    objectStarted(kPenonton1);
    // The second frame stays up through the 0.7 s delay, and the first has to be put back
    // explicitly before the finish.
    part(kSpectator1)
        ->runAction(
            seq({call([this] { sPenonton1(); }), frames({sheetFrame(kSpectator1Sheet, 1)}, 0.15), delay(0.7),
                 frames({sheetFrame(kSpectator1Sheet, 0)}, 0.15), call([this] { bPenonton1Finish(); })}));
}

void Scene04::playAnimPenonton2() {
    objectStarted(kPenonton2);
    // Two frames of 0.2 s match the hop's 0.4 s, so the spectator lands as the first frame
    // returns; three rounds last 1.2 s.
    auto cheer = frames({sheetFrame(kSpectator2Sheet, 1), sheetFrame(kSpectator2Sheet, 0)}, 0.2);
    part(kSpectator2)
        ->runAction(seq({call([this] { sPenonton2(); }), repeat(spawn({cheer, PageMoves::hop(0.4, 20)}), 3),
                         call([this] { bPenonton2Finish(); })}));
}

void Scene04::playAnimPenonton3() {
    objectStarted(kPenonton3);
    part(kSpectator3)
        ->runAction(seq({call([this] { sPenonton3(); }), PageMoves::hop(0.6, 30), PageMoves::hop(0.6, 30),
                         call([this] { bPenonton3Finish(); })}));
}
