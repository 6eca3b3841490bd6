/*
 * Sets up the last page, whose picture table is computed at compile time because forty flowers
 * follow the nineteen hand-written parts. Spores and flowers exist from the start but are
 * invisible; the mushroom's and Surati's animations fade them in and out again, so no sprites are
 * made during play. As on the other pages, an animation marks its object busy, runs sequences on
 * numbered parts and ends with a finish call on one of them. The parts of one object share a
 * timetable, so changing one duration usually means changing its neighbours.
 */
#include "story/Scene12.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    kFish = 3,
    kDuckBody = 5,
    kDuckHead = 6,
    kMushroom = 7,
    kSpore1 = 8,
    kRadenArm = 13,
    kRadenShoulder = 14,
    kRadenHead = 15,
    kRadenBody = 16,
    kDagger = 17,
    kSnail = 18,
};
// Surati's number is public in the header while the rest are private here; this stops the build if
// a part is added before her without moving both.
static_assert(Scene12::kSuratiPart == kSnail + 1);

}  // namespace

KAL_PAGE_OBJECTS(Scene12, SCENE12_OBJECTS)

namespace {

enum Sheet { kFishSheet, kSnailSheet };

constexpr const char* kBebekSound = "sfx/s12Bebek";
constexpr const char* kJamurSound = "sfx/s12Jamur";
constexpr const char* kJamurCruink = "sfx/s12JamurCruink";
constexpr const char* kRajaNangis = "sfx/s12RajaNangis";
constexpr const char* kKerisSound = "sfx/s12Keris";
constexpr const char* kSiputSound = "sfx/s12Siput";
constexpr const char* kSuratiBunga = "sfx/s12SuratiBunga";
// The fish borrows page two's sounds.
constexpr const char* kIkanSound = "sfx/s2Ikan";
constexpr const char* kKapal = "sfx/s2Kapal";

// Includes kJamurCruink and kKapal, which no entry of the object table names: preloading walks
// this list alone.
constexpr const char* kEffects[] = {kBebekSound, kJamurSound,  kJamurCruink, kRajaNangis, kKerisSound,
                                    kSiputSound, kSuratiBunga, kIkanSound,   kKapal};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene12/IkanScene12.png", 2, {78, 108}},
    {"gfx/Scene12/SiputScene12.png", 2, {70, 22}},
};

// The fish swims from the creation step on.
constexpr int kSwim[] = {1, 0};
constexpr PageLoop kLoops[] = {{kFishSheet, kSwim, 0.2}};
enum Loop { kSwimLoop };

constexpr const char* kSpore2 = "Scene12/SerbukJamur2Scene12.png";

// The flowers begin at part 20, so the table has 20 - 1 + 40 = 59 entries.
constexpr int kParts = Scene12::kFirstFlowerPart - 1 + Scene12::kFlowers;

constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
    return {image, position, anchor, -1, true};
}

// Spores and flowers start invisible; flowers 1-7 show the first image,
// 8-14 the second and so on.
constexpr std::array<PagePicture, kParts> makePictures() {
    std::array<PagePicture, kParts> parts{{
        {"Scene12/Background1Scene12.jpg", {512, 384}},
        {"Scene12/Background2Scene12.png", {662, 385}},
        {nullptr, {88, 227}, {0.5f, 0.5f}, kFishSheet, false, 0, kSwimLoop},
        {"Scene12/BatuScene12.png", {99, 211}},
        {"Scene12/BebekBadanScene12.png", {566, 477}},
        anchored("Scene12/BebekKepalaScene12.png", {550, 494}, {0.5f, 0.2f}),
        anchored("Scene12/JamurScene12.png", {962, 117}, {0.75f, 0.2f}),
        {kSpore2, {951, 108}},
        {kSpore2, {935, 95}},
        {"Scene12/SerbukJamur3Scene12.png", {947, 99}},
        {kSpore2, {937, 105}},
        {"Scene12/SerbukJamur5Scene12.png", {959, 91}},
        anchored("Scene12/RadenTanganScene12.png", {633, 237}, {0.9f, 0.2f}),
        anchored("Scene12/RadenBahuScene12.png", {687, 241}, {0.8f, 0.8f}),
        anchored("Scene12/RadenKepalaScene12.png", {677, 289}, {0.7f, 0.14f}),
        {"Scene12/RadenBadanScene12.png", {739, 208}},
        {"Scene12/KerisScene12.png", {662, 111}},
        {nullptr, {803, 371}, {0.5f, 0.5f}, kSnailSheet},
        {"Scene12/SuratiScene12.png", Scene12::kFlowerHome},
    }};
    // Six images at seven flowers each are enough for 42. The last flower, k = 39, gives 39 / 7 =
    // 5, the sixth image, which serves only five flowers. More than 42 flowers would index past
    // this array.
    constexpr const char* kBunga[] = {"Scene12/Bunga1Scene12.png", "Scene12/Bunga2Scene12.png",
                                      "Scene12/Bunga3Scene12.png", "Scene12/Bunga4Scene12.png",
                                      "Scene12/Bunga5Scene12.png", "Scene12/Bunga6Scene12.png"};
    for (int k = 0; k < Scene12::kFlowers; ++k) {
        // Replaces the whole entry, so the loop that clears the opacity has to come after this
        // one.
        parts[static_cast<std::size_t>(Scene12::kFirstFlowerPart - 1 + k)] = {kBunga[k / 7],
                                                                              Scene12::kFlowerHome};
    }
    // Part numbers count from 1 and the array from 0, hence n - 1: spores 8 to 12 sit at indices 7
    // to 11.
    for (int n = kSpore1; n < kSpore1 + 5; ++n) parts[static_cast<std::size_t>(n - 1)].opacity = 0;
    for (int n = Scene12::kFirstFlowerPart; n <= kParts; ++n)
        parts[static_cast<std::size_t>(n - 1)].opacity = 0;
    return parts;
}

constexpr auto kPictures = makePictures();

// Names every part made with anchored() above, as the base skips those left out once a list is
// given.
constexpr int kAnchorOrder[] = {kMushroom, kDuckHead, kRadenArm, kRadenShoulder, kRadenHead};

constexpr StoryPageData kPage{
    .number = 12,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts = {"Setelah tubuh Putri Surati tercebur, air sungai itu berubah menjadi jernih dan berbau harum.",
              "Pangeran Banterang menatap tubuh Putri Surati. Ia sadar, istrinya memang tidak bersalah.",
              "Karena bau harum tersebut, Sungai itu dinamakan Kalimerta, artinya \"air yang harum\".",
              "Nama Kalimerta kemudian dijadikan nama sebuah kota yang ada di timur Pulau Jawa."},
    .clips = {"sfx/vid12a", "sfx/vid12b", "sfx/vid12c", "sfx/vid12d"},
    .delays = {6.6f, 6.65f, 6.7f, 7.3f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {11},
    .next = {PageLink::kEnding},
    .loops = kLoops,
    .anchorOrder = kAnchorOrder,
};

// Three sobs: down and up again.
eng::ActionPtr sobs() { return repeat(seq({moveBy(0.3, {0, -3}), moveBy(0.3, {0, 3})}), 3); }

}  // namespace

KAL_PAGE_DEFINE(Scene12, SCENE12_OBJECTS, kPage)

const std::array<eng::Vec2, Scene12::kFlowers>& Scene12::flowerTargets() {
    // Needs one pair per flower: a shorter list would still compile and leave the last flowers at
    // a default position.
    static constexpr std::array<eng::Vec2, kFlowers> kTargets{{
        {357, 278}, {445, 277}, {414, 190}, {303, 234}, {258, 202}, {355, 157}, {243, 123}, {320, 273},
        {415, 321}, {373, 181}, {272, 224}, {232, 161}, {309, 142}, {448, 250}, {368, 311}, {433, 298},
        {392, 199}, {285, 249}, {273, 125}, {339, 132}, {230, 196}, {393, 313}, {431, 262}, {390, 169},
        {292, 269}, {250, 175}, {329, 153}, {234, 137}, {348, 295}, {343, 270}, {354, 173}, {247, 216},
        {304, 121}, {214, 174}, {259, 116}, {207, 148}, {428, 217}, {327, 296}, {457, 296}, {210, 121},
    }};
    return kTargets;
}

// The object table has room for one sound per object, so the second sounds of the mushroom and the
// fish get members of their own.
void Scene12::sJamurCruink() { playSound(kJamurCruink); }
void Scene12::sIkanNaik() { playSound(kKapal); }

void Scene12::playAnimBebek() {
    objectStarted(kBebek);
    // The head nods twice and settles 0.2 s after the body's finish.
    part(kDuckHead)->runAction(
        seq({callMember(&Scene12::sBebek), PageMoves::swing(0.6, -20, {-15, -15}), rotateBy(0.4, 20),
             PageMoves::swing(0.6, -20, {15, 15}), rotateBy(0.4, 20)}));
    // The body's shifts match those of the head, (-15, -15) and back, so the two stay joined.
    part(kDuckBody)->runAction(seq({moveBy(0.6, {-15, -15}), delay(0.3), moveBy(0.6, {15, 15}), delay(0.3),
                                    callMember(&Scene12::bBebekFinish)}));
}

void Scene12::playAnimJamur() {
    objectStarted(kJamur);
    // The scales are absolute, so the last step to 1.0 restores the size whatever came before.
    part(kMushroom)->runAction(seq({callMember(&Scene12::sJamur), scaleTo(0.3, 1.2f), scaleTo(0.3, 0.8f),
                                    scaleTo(0.3, 1.2f), scaleTo(0.2, 1.0f)}));
    // Seconds until each spore appears. The mushroom itself is done after 1.1 s, but the last
    // spore starts at 1.8 and blinks for three seconds, so the finish call at 4.8 s hangs on that
    // one.
    const double waits[] = {0.8, 1.1, 1.3, 1.5, 1.8};
    for (int k = 0; k < 5; ++k) {
        std::vector<eng::ActionPtr> steps{delay(waits[k])};
        if (k == 0) steps.push_back(callMember(&Scene12::sJamurCruink));
        // Each round ends on a fade-out, which leaves the spore invisible as it was at the start.
        steps.push_back(repeat(seq({fadeIn(0.5), fadeOut(0.5)}), 3));
        if (k == 4) steps.push_back(callMember(&Scene12::bJamurFinish));
        part(kSpore1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene12::playAnimRaden() {
    objectStarted(kRaden);
    // The sobs start at 0.8 s in all four parts, so the figure moves as one: 0.4 + 0.4 for arm and
    // shoulder, 0.5 + 0.3 for the head, a plain 0.8 for the body. A change to one lead-in must be
    // made up in the others. The arm ends last, together with the shoulder, at 3.0 s.
    part(kRadenArm)->runAction(
        seq({callMember(&Scene12::sRaden), PageMoves::swing(0.4, -10, {-4, 10}), delay(0.4), sobs(),
             PageMoves::swing(0.4, 10, {4, -10}), callMember(&Scene12::bRadenFinish)}));
    part(kRadenShoulder)->runAction(seq({rotateBy(0.4, 15), delay(0.4), sobs(), rotateBy(0.4, -15)}));
    part(kRadenHead)->runAction(seq({delay(0.5), rotateBy(0.3, -10), sobs(), rotateBy(0.3, 10)}));
    part(kRadenBody)->runAction(seq({delay(0.8), sobs()}));
}

void Scene12::playAnimKeris() {
    objectStarted(kKeris);
    // Only the height is squeezed, to 0.75 and back, three times while the dagger is raised by 50.
    part(kDagger)->runAction(seq({callMember(&Scene12::sKeris), moveBy(0.8, {0, 50}),
                                  repeat(seq({scaleTo(0.2, 1.0f, 0.75f), scaleTo(0.2, 1.0f, 1.0f)}), 3),
                                  moveBy(0.4, {0, -50}), callMember(&Scene12::bKerisFinish)}));
}

void Scene12::playAnimSiput() {
    objectStarted(kSiput);
    // One animation serves every step of both halves.
    auto crawl = frames({sheetFrame(kSnailSheet, 1), sheetFrame(kSnailSheet, 0)}, 0.3);
    // Five steps of 25 take the snail from x = 803 to 678. The picture is mirrored for the way
    // back and unmirrored at the end, so the next touch starts from the same state.
    auto steps = [&](float dx) {
        return repeat(spawn({callMember(&Scene12::sSiput), crawl, seq({moveBy(0.3, {dx, 0}), delay(0.3)})}),
                      5);
    };
    part(kSnail)->runAction(seq({steps(-25), delay(0.6), flipX(true), steps(25), delay(0.6), flipX(false),
                                 callMember(&Scene12::bSiputFinish)}));
}

void Scene12::playAnimSurati() {
    objectStarted(kSurati);
    // Surati sways for 3 * 1.6 = 4.8 s. The flowers need 1.0 + 3.0 + 0.4 = 4.4 s, so they are
    // invisible and back home before her finish call lets the object start again.
    part(kSuratiPart)
        ->runAction(
            seq({callMember(&Scene12::sSurati), repeat(seq({moveBy(0.8, {4, 4}), moveBy(0.8, {-4, -4})}), 3),
                 callMember(&Scene12::bSuratiFinish)}));
    // Each flower has its own actions; the sprites are the page's, made once.
    for (int k = 0; k < kFlowers; ++k) {
        part(kFirstFlowerPart + k)
            ->runAction(
                seq({spawn({jumpTo(1.0, flowerTargets()[static_cast<std::size_t>(k)], 40, 1), fadeIn(0.3)}),
                     repeat(seq({moveBy(0.5, {3, 3}), moveBy(0.5, {-3, -3})}), 3), fadeOut(0.4),
                     place(kFlowerHome)}));
    }
}

void Scene12::playAnimIkan() {
    objectStarted(kIkan);
    // The full turn of -360 ends at the starting angle as the hop lands; the second sound follows
    // the landing.
    part(kFish)->runAction(
        seq({callMember(&Scene12::sIkanNaik), spawn({PageMoves::hop(1.2, 70), rotateBy(1.2, -360)}),
             callMember(&Scene12::sIkan), callMember(&Scene12::bIkanFinish)}));
}
