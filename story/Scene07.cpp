/*
 * Describes page seven, a room with Surati, her dog and her belongings, as constant tables and
 * animates its objects. kPage joins the tables and KAL_PAGE_DEFINE attaches them to the class. A
 * playAnim method calls objectStarted first, then runs sequences on picture rows chosen through
 * Part. The sound is one step in a sequence, so it can be timed to a movement. The finish method
 * is either the last step of one sequence or is handed to staggered, which plays a group of rows
 * with shifted starts.
 */
#include "story/Scene07.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // Rows of kPictures count from 1, so the mouse is third, after the background and the mirror.
    // Reordering that table means renumbering these constants.
    kMouse = 3,
    kBellA = 5,
    kBellB = 6,
    kPerfumeMist1 = 7,
    kPerfumeMist2 = 8,
    kPerfumeMist3 = 9,
    kSprayBulb = 11,
    kJewelleryBox = 12,
    // The ring and the five gems follow as rows 14 to 19 without names of their own;
    // playAnimPerhiasan reaches them by adding 1 to 6.
    kNecklace = 13,
    kComb = 20,
    kSuratiRightShoulder = 24,
    kSuratiLeftHand = 26,
    kSuratiRightHand = 28,
    kDog = 29,
    kPowderPuff = 31,
    kPowderCloud1 = 32,
    kPowderCloud2 = 33,
    kPowderCloud3 = 34,
    kCupboardDoor = 35,
    kHeadband = 36,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene07, SCENE07_OBJECTS)

namespace {

// Index into kSheets, from 0; picture row 35 uses it to show the cupboard door.
enum Sheet { kDoorSheet };

constexpr const char* kIkatKepalaSound = "sfx/s7IkatKepala";
constexpr const char* kLoncengSound = "sfx/s7Lonceng";
constexpr const char* kAnjingSound = "sfx/s7Anjing";
constexpr const char* kTikusSound = "sfx/s7Tikus";
constexpr const char* kLemariSound = "sfx/s7Lemari";
constexpr const char* kSuratiSound = "sfx/s7Surati";
constexpr const char* kParfumSound = "sfx/s7Parfum";
constexpr const char* kBedakSound = "sfx/s7Bedak";
constexpr const char* kPerhiasanSound = "sfx/s7Perhiasan";

constexpr const char* kEffects[] = {kIkatKepalaSound, kLoncengSound, kAnjingSound,
                                    kTikusSound,      kLemariSound,  kSuratiSound,
                                    kParfumSound,     kBedakSound,   kPerhiasanSound};

constexpr PageSheet kSheets[] = {{"gfx/Scene07/TutupLemariScene7.png", 2, {260, 179}}};

constexpr const char* kBell = "Scene07/Lonceng2Scene7.png";

constexpr PagePicture kPictures[] = {
    {"Scene07/BackgroundScene7.jpg", {512, 384}},
    {"Scene07/CerminScene7.png", {60, 518}},
    {"Scene07/TikusScene7.png", {254, 134}},
    {"Scene07/LemariScene7.png", {123, 186}},
    PagePicture::anchored(kBell, {732, 569}, {0.95f, 0.95f}),
    PagePicture::anchored(kBell, {777, 570}, {0.05f, 0.95f}),
    PagePicture::unseen("Scene07/ParfumAsep1Scene7.png", {31, 283}),
    PagePicture::unseen("Scene07/ParfumAsep2Scene7.png", {42, 284}),
    PagePicture::unseen("Scene07/ParfumAsep3Scene7.png", {37, 272}),
    {"Scene07/ParfumBotolScene7.png", {44, 254}},
    {"Scene07/ParfumPencetanScene7.png", {72, 240}},
    {"Scene07/KotakPerhiasanScene7.png", {83, 340}},
    {"Scene07/KalungScene7.png", {37, 305}},
    {"Scene07/CincinScene7.png", {67, 292}},
    {"Scene07/Permata1Scene7.png", {20, 280}},
    {"Scene07/Permata2Scene7.png", {81, 298}},
    {"Scene07/Permata3Scene7.png", {53, 304}},
    {"Scene07/Permata4Scene7.png", {28, 304}},
    {"Scene07/Permata5Scene7.png", {42, 307}},
    {"Scene07/SisirScene7.png", {124, 310}},
    {"Scene07/KursiScene7.png", {355, 236}},
    PagePicture::anchored("Scene07/SuratiBahuKiriScene7.png", {400, 442}, {0.1f, 0.9f}),
    {"Scene07/SuratibadanScene7.png", {398, 337}},
    PagePicture::anchored("Scene07/SuratiBahuKananScene7.png", {327, 417}, {0.5f, 0.8f}),
    PagePicture::anchored("Scene07/SuratiKepalaScene7.png", {353, 493}, {0.6f, 0.55f}),
    PagePicture::anchored("Scene07/SuratiTanganKiriScene7.png", {410, 452}, {0.9f, 0.1f}),
    {"Scene07/BantalScene7.png", {414, 322}},
    PagePicture::anchored("Scene07/SuratiTanganKananScene7.png", {361, 362}, {0.15f, 0.9f}),
    {"Scene07/AnjingScene7.png", {354, 127}},
    {"Scene07/TempatBedakScene7.png", {139, 266}},
    {"Scene07/KapasBedakScene7.png", {138, 277}},
    PagePicture::unseen("Scene07/AsepBedak1Scene7.png", {138, 268}),
    PagePicture::unseen("Scene07/AsepBedak2Scene7.png", {146, 273}),
    PagePicture::unseen("Scene07/AsepBedak3Scene7.png", {138, 277}),
    {nullptr, {236, 174}, {0.5f, 0.5f}, kDoorSheet},
    {"Scene07/IkatKepalaScene7.png", {568, 398}},
};

// Picture rows to mirror. Both bells are drawn from the same image, and this turns the second one
// round.
constexpr int kFlips[] = {kBellB};

// Three lines are in use, so the fourth slot of texts and clips is null and its delay 0. Keep
// lines in step with the filled slots.
constexpr StoryPageData kPage{
    .number = 7,
    .track = "sfx/bs7",
    .lines = 3,
    .texts = {"Sesuai dengan pesan kakaknya, Putri Surati menyimpan ikat kepala tadi di bawah bantal.",
              "Hari ini Suaminya sedang pergi berburu ke hutan bersama para pengawal kerajaannya.",
              "Putri surati pun menunggu Raden Banterang pulang, agar bisa bercerita tentang sang kakak.",
              nullptr},
    .clips = {"sfx/vid07a", "sfx/vid07b", "sfx/vid07c", nullptr},
    .delays = {6.7f, 6.5f, 6.5f, 0},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {6},
    .next = {8},
    .flips = kFlips,
};

// A mist or cloud shows and goes three times.
eng::ActionPtr puffs() { return repeat(seq({fadeIn(0.5), fadeOut(0.5)}), 3); }

}  // namespace

// Needs kPage and the sound constants of the object list, so it has to come after both.
KAL_PAGE_DEFINE(Scene07, SCENE07_OBJECTS, kPage)

void Scene07::playAnimIkatKepala() {
    objectStarted(kIkatKepala);
    // The headband rises 80 in 0.8 s, and only then does the sound start. Narrowing to 0.7 of its
    // width twice looks like a twirl; scaleTo sets absolute sizes, so the last one must be 1.0 for
    // the band to regain its full width before it sinks back.
    part(kHeadband)->runAction(
        seq({moveBy(0.8, {0, 80}), callMember(&Scene07::sIkatKepala), scaleTo(0.2, 0.7f, 1.0f),
             scaleTo(0.2, 1.0f, 1.0f), scaleTo(0.2, 0.7f, 1.0f), scaleTo(0.2, 1.0f, 1.0f),
             moveBy(0.8, {0, -80}), callMember(&Scene07::bIkatKepalaFinish)}));
}

void Scene07::playAnimLonceng() {
    objectStarted(kLonceng);
    // A swing each way, the second bell mirrored; the first rings as it
    // comes back, the last swing quicker.
    part(kBellA)->runAction(seq({rotateBy(0.2, 30), rotateBy(0.15, -30), callMember(&Scene07::sLonceng),
                                 rotateBy(0.2, 30), rotateBy(0.15, -30), callMember(&Scene07::sLonceng),
                                 rotateBy(0.1, 30), rotateBy(0.15, -30), callMember(&Scene07::sLonceng)}));
    // Turns against the first bell. Its three swings take 3 x 0.35 = 1.05 s, while the first bell
    // is done at 0.35 + 0.35 + 0.25 = 0.95 s, so the finish call sits on the one that ends later.
    part(kBellB)->runAction(seq(
        {repeat(seq({rotateBy(0.2, -30), rotateBy(0.15, 30)}), 3), callMember(&Scene07::bLoncengFinish)}));
}

void Scene07::playAnimAnjing() {
    objectStarted(kAnjing);
    // The hop's offset of {-30, -30} undoes the move before it, so the dog lands where it started,
    // after 1.4 s.
    part(kDog)->runAction(seq({callMember(&Scene07::sAnjing), moveBy(0.6, {30, 30}),
                               PageMoves::hop(0.8, {-30, -30}, 20), callMember(&Scene07::bAnjingFinish)}));
}

void Scene07::playAnimTikus() {
    objectStarted(kTikus);
    // Hops given without an offset stay on the spot: a high one of 0.8 s, then a low one of 0.4 s,
    // like a small bounce.
    part(kMouse)->runAction(seq({callMember(&Scene07::sTikus), PageMoves::hop(0.8, 30),
                                 PageMoves::hop(0.4, 10), callMember(&Scene07::bTikusFinish)}));
}

void Scene07::playAnimAlmari() {
    objectStarted(kAlmari);
    // The door opens for 0.75 s and shuts again.
    part(kCupboardDoor)
        ->runAction(seq({callMember(&Scene07::sAlmari),
                         frames({sheetFrame(kDoorSheet, 1), sheetFrame(kDoorSheet, 0)}, 0.75),
                         callMember(&Scene07::bAlmariFinish)}));
}

void Scene07::playAnimSurati() {
    objectStarted(kSurati);
    // The chain puts the sound and a 0.4 s wait ahead of the rocking, so the shoulder starts
    // together with the right hand, once the left hand has turned.
    part(kSuratiRightShoulder)
        ->runAction(
            PageMoves::chain({callMember(&Scene07::sSurati), delay(0.4)}, PageMoves::rock(-10, 0.4, 2)));
    // The longest of the three visible timings, 0.4 + 1.8 + 0.4 = 2.6 s, so it carries the finish
    // call. The right hand is at rest again after 0.4 + 2 x 0.8 = 2.0 s.
    part(kSuratiLeftHand)
        ->runAction(
            seq({rotateBy(0.4, -15), delay(1.8), rotateBy(0.4, 15), callMember(&Scene07::bSuratiFinish)}));
    part(kSuratiRightHand)
        ->runAction(seq({delay(0.4), repeat(seq({moveBy(0.4, {12, -4}), moveBy(0.4, {-12, 4})}), 2)}));
}

void Scene07::playAnimParfum() {
    objectStarted(kParfum);
    // Squeezes the bulb to 0.6 of its height and lets go, twice, which takes 4 x 0.15 = 0.6 s. The
    // same 0.6 is passed to staggered below, so the mist follows the squeezing; change the two
    // together.
    part(kSprayBulb)
        ->runAction(seq({callMember(&Scene07::sParfum),
                         repeat(seq({scaleTo(0.15, 1.0f, 0.6f), scaleTo(0.15, 1.0f, 1.0f)}), 2)}));
    // One puffs() action lasts 3 x 1 s and ends on a fade-out, which leaves the mist hidden again.
    // The lambda builds a new action for each row, so the rows don't share one running action.
    staggered(
        {kPerfumeMist1, kPerfumeMist2, kPerfumeMist3}, 0.6, 0.1, [](int) { return puffs(); },
        &Scene07::bParfumFinish);
}

void Scene07::playAnimBedak() {
    objectStarted(kBedak);
    // The two hops take 0.36 + 0.14 = 0.5 s, the start value given to staggered, so the clouds
    // follow the second landing. The sound comes between the hops, as the puff first touches down.
    part(kPowderPuff)
        ->runAction(seq({PageMoves::hop(0.36, 30), callMember(&Scene07::sBedak), PageMoves::hop(0.14, 6)}));
    // The clouds rise from the top one down.
    staggered(
        {kPowderCloud3, kPowderCloud2, kPowderCloud1}, 0.5, 0.2, [](int) { return puffs(); },
        &Scene07::bBedakFinish);
}

void Scene07::playAnimPerhiasan() {
    objectStarted(kPerhiasan);
    // The box makes a large and a small hop while its contents start hopping too: staggered gets 0
    // here as its start value, not a wait as for the perfume and powder. The finish call is left
    // to the contents.
    part(kJewelleryBox)
        ->runAction(
            seq({callMember(&Scene07::sPerhiasan), PageMoves::hop(0.8, 40), PageMoves::hop(0.4, 10)}));
    // The necklace, the ring, the five gems and the comb, one after another.
    staggered(
        {kNecklace, kNecklace + 1, kNecklace + 2, kNecklace + 3, kNecklace + 4, kNecklace + 5, kNecklace + 6,
         kComb},
        0, 0.1, [](int) { return PageMoves::hop(1.2, 50); }, &Scene07::bPerhiasanFinish);
}
