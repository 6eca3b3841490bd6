#include "story/Scene12.h"

#include "engine/core/actions/Actions.h"

using namespace eng::act;

namespace {

// Picture rows, in draw order.
enum Row {
    kIkan = 2,
    kBebekBadan = 4,
    kBebekKepala = 5,
    kJamur = 6,
    kSpore1 = 7,
    kRadenTangan = 12,
    kRadenBahu = 13,
    kRadenKepala = 14,
    kRadenBadan = 15,
    kKeris = 16,
    kSiput = 17,
};
static_assert(Scene12::kSuratiRow == kSiput + 1);

enum Object { kBebekObject, kJamurObject, kRadenObject, kKerisObject, kSiputObject, kSuratiObject, kIkanObject };

enum Sheet { kIkanSheet, kSiputSheet };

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

constexpr const char* kEffects[] = {kBebekSound,  kJamurSound, kJamurCruink, kRajaNangis, kKerisSound,
                                    kSiputSound,  kSuratiBunga, kIkanSound,  kKapal};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene12/IkanScene12.png", 2, {78, 108}, true},
    {"gfx/Scene12/SiputScene12.png", 2, {70, 22}},
};

constexpr const char* kSpore2 = "Scene12/SerbukJamur2Scene12.png";

constexpr int kRows = Scene12::kFirstFlowerRow + Scene12::kFlowers;

// Spores and flowers start invisible; flowers 1-7 show the first image,
// 8-14 the second and so on.
constexpr std::array<PagePicture, kRows> makePictures() {
    std::array<PagePicture, kRows> rows{{
        {"Scene12/Background1Scene12.jpg", {512, 384}},
        {"Scene12/Background2Scene12.png", {662, 385}},
        {nullptr, {88, 227}, {0.5f, 0.5f}, kIkanSheet},
        {"Scene12/BatuScene12.png", {99, 211}},
        {"Scene12/BebekBadanScene12.png", {566, 477}},
        {"Scene12/BebekKepalaScene12.png", {550, 494}, {0.5f, 0.2f}, -1, true},
        {"Scene12/JamurScene12.png", {962, 117}, {0.75f, 0.2f}, -1, true},
        {kSpore2, {951, 108}},
        {kSpore2, {935, 95}},
        {"Scene12/SerbukJamur3Scene12.png", {947, 99}},
        {kSpore2, {937, 105}},
        {"Scene12/SerbukJamur5Scene12.png", {959, 91}},
        {"Scene12/RadenTanganScene12.png", {633, 237}, {0.9f, 0.2f}, -1, true},
        {"Scene12/RadenBahuScene12.png", {687, 241}, {0.8f, 0.8f}, -1, true},
        {"Scene12/RadenKepalaScene12.png", {677, 289}, {0.7f, 0.14f}, -1, true},
        {"Scene12/RadenBadanScene12.png", {739, 208}},
        {"Scene12/KerisScene12.png", {662, 111}},
        {nullptr, {803, 371}, {0.5f, 0.5f}, kSiputSheet},
        {"Scene12/SuratiScene12.png", Scene12::kFlowerHome},
    }};
    constexpr const char* kBunga[] = {"Scene12/Bunga1Scene12.png", "Scene12/Bunga2Scene12.png",
                                      "Scene12/Bunga3Scene12.png", "Scene12/Bunga4Scene12.png",
                                      "Scene12/Bunga5Scene12.png", "Scene12/Bunga6Scene12.png"};
    for (int k = 0; k < Scene12::kFlowers; ++k) {
        rows[static_cast<std::size_t>(Scene12::kFirstFlowerRow + k)] = {kBunga[k / 7], Scene12::kFlowerHome};
    }
    for (int k = kSpore1; k < kSpore1 + 5; ++k) rows[static_cast<std::size_t>(k)].opacity = 0;
    for (int k = Scene12::kFirstFlowerRow; k < kRows; ++k) rows[static_cast<std::size_t>(k)].opacity = 0;
    return rows;
}

constexpr auto kPictures = makePictures();

constexpr int kAnchorOrder[] = {kJamur, kBebekKepala, kRadenTangan, kRadenBahu, kRadenKepala};

constexpr PageObject kObjects[] = {
    {"Bebek", {521, 440, 100, 100}}, {"Jamur", {912, 70, 100, 100}},  {"Raden", {628, 164, 200, 150}},
    {"Keris", {613, 60, 100, 100}},  {"Siput", {774, 330, 100, 100}}, {"Surati", {241, 84, 200, 200}},
    {"Ikan", {3, 176, 150, 150}},
};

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
    .anchorOrder = kAnchorOrder,
};

using Member = void (Scene12::*)();

constexpr Member kAnimations[] = {&Scene12::playAnimBebek, &Scene12::playAnimJamur,  &Scene12::playAnimRaden,
                                  &Scene12::playAnimKeris, &Scene12::playAnimSiput,  &Scene12::playAnimSurati,
                                  &Scene12::playAnimIkan};
static_assert(std::size(kAnimations) == std::size(kObjects));

// Three sobs: down and up again.
eng::ActionPtr sobs() { return repeat(seq({moveBy(0.3, {0, -3}), moveBy(0.3, {0, 3})}), 3); }

}  // namespace

const std::array<eng::Vec2, Scene12::kFlowers>& Scene12::flowerTargets() {
    static constexpr std::array<eng::Vec2, kFlowers> kTargets{{
        {357, 278}, {445, 277}, {414, 190}, {303, 234}, {258, 202}, {355, 157}, {243, 123},
        {320, 273}, {415, 321}, {373, 181}, {272, 224}, {232, 161}, {309, 142}, {448, 250},
        {368, 311}, {433, 298}, {392, 199}, {285, 249}, {273, 125}, {339, 132}, {230, 196},
        {393, 313}, {431, 262}, {390, 169}, {292, 269}, {250, 175}, {329, 153}, {234, 137},
        {348, 295}, {343, 270}, {354, 173}, {247, 216}, {304, 121}, {214, 174}, {259, 116},
        {207, 148}, {428, 217}, {327, 296}, {457, 296}, {210, 121},
    }};
    return kTargets;
}

Scene12::Scene12() : StoryPage(kPage) {}

eng::Scene::Ptr Scene12::scene() { return makeScene<Scene12>(); }

const StoryPageData& Scene12::pageData() { return kPage; }

void Scene12::playObject(int index) { runMember(this, kAnimations, index); }

void Scene12::sBebek() { playSound(kBebekSound); }
void Scene12::sJamur() { playSound(kJamurSound); }
void Scene12::sJamurCruink() { playSound(kJamurCruink); }
void Scene12::sRaden() { playSound(kRajaNangis); }
void Scene12::sKeris() { playSound(kKerisSound); }
void Scene12::sSiput() { playSound(kSiputSound); }
void Scene12::sSurati() { playSound(kSuratiBunga); }
void Scene12::sIkanNaik() { playSound(kKapal); }
void Scene12::sIkan() { playSound(kIkanSound); }

void Scene12::playAnimBebek() {
    objectStarted(kBebekObject);
    // The head nods twice and settles 0.2 s after the body's finish.
    picture(kBebekKepala)
        ->runAction(seq({call([this] { sBebek(); }), spawn({moveBy(0.6, {-15, -15}), rotateBy(0.6, -20)}),
                         rotateBy(0.4, 20), spawn({moveBy(0.6, {15, 15}), rotateBy(0.6, -20)}), rotateBy(0.4, 20)}));
    picture(kBebekBadan)
        ->runAction(seq({moveBy(0.6, {-15, -15}), delay(0.3), moveBy(0.6, {15, 15}), delay(0.3),
                         call([this] { bBebekFinish(); })}));
}

void Scene12::playAnimJamur() {
    objectStarted(kJamurObject);
    picture(kJamur)->runAction(seq({call([this] { sJamur(); }), scaleTo(0.3, 1.2f), scaleTo(0.3, 0.8f),
                                    scaleTo(0.3, 1.2f), scaleTo(0.2, 1.0f)}));
    const double waits[] = {0.8, 1.1, 1.3, 1.5, 1.8};
    for (int k = 0; k < 5; ++k) {
        std::vector<eng::ActionPtr> steps{delay(waits[k])};
        if (k == 0) steps.push_back(call([this] { sJamurCruink(); }));
        steps.push_back(repeat(seq({fadeIn(0.5), fadeOut(0.5)}), 3));
        if (k == 4) steps.push_back(call([this] { bJamurFinish(); }));
        picture(kSpore1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene12::playAnimRaden() {
    objectStarted(kRadenObject);
    picture(kRadenTangan)
        ->runAction(seq({call([this] { sRaden(); }), spawn({rotateBy(0.4, -10), moveBy(0.4, {-4, 10})}), delay(0.4),
                         sobs(), spawn({rotateBy(0.4, 10), moveBy(0.4, {4, -10})}),
                         call([this] { bRadenFinish(); })}));
    picture(kRadenBahu)->runAction(seq({rotateBy(0.4, 15), delay(0.4), sobs(), rotateBy(0.4, -15)}));
    picture(kRadenKepala)->runAction(seq({delay(0.5), rotateBy(0.3, -10), sobs(), rotateBy(0.3, 10)}));
    picture(kRadenBadan)->runAction(seq({delay(0.8), sobs()}));
}

void Scene12::playAnimKeris() {
    objectStarted(kKerisObject);
    picture(kKeris)->runAction(seq({call([this] { sKeris(); }), moveBy(0.8, {0, 50}),
                                    repeat(seq({scaleTo(0.2, 1.0f, 0.75f), scaleTo(0.2, 1.0f, 1.0f)}), 3),
                                    moveBy(0.4, {0, -50}), call([this] { bKerisFinish(); })}));
}

void Scene12::playAnimSiput() {
    objectStarted(kSiputObject);
    // One animation serves every step of both halves.
    auto crawl = frames({sheetFrame(kSiputSheet, 1), sheetFrame(kSiputSheet, 0)}, 0.3);
    auto steps = [&](float dx) {
        return repeat(spawn({call([this] { sSiput(); }), crawl, seq({moveBy(0.3, {dx, 0}), delay(0.3)})}), 5);
    };
    picture(kSiput)->runAction(seq({steps(-25), delay(0.6), flipX(true), steps(25), delay(0.6), flipX(false),
                                    call([this] { bSiputFinish(); })}));
}

void Scene12::playAnimSurati() {
    objectStarted(kSuratiObject);
    picture(kSuratiRow)
        ->runAction(seq({call([this] { sSurati(); }), repeat(seq({moveBy(0.8, {4, 4}), moveBy(0.8, {-4, -4})}), 3),
                         call([this] { bSuratiFinish(); })}));
    // Each flower has its own actions; the sprites are the page's, made once.
    for (int k = 0; k < kFlowers; ++k) {
        picture(kFirstFlowerRow + k)
            ->runAction(seq({spawn({jumpTo(1.0, flowerTargets()[static_cast<std::size_t>(k)], 40, 1), fadeIn(0.3)}),
                             repeat(seq({moveBy(0.5, {3, 3}), moveBy(0.5, {-3, -3})}), 3), fadeOut(0.4),
                             place(kFlowerHome)}));
    }
}

void Scene12::playAnimIkan() {
    objectStarted(kIkanObject);
    picture(kIkan)->runAction(seq({call([this] { sIkanNaik(); }),
                                   spawn({jumpBy(1.2, {0, 0}, 70, 1), rotateBy(1.2, -360)}),
                                   call([this] { sIkan(); }), call([this] { bIkanFinish(); })}));
}

void Scene12::bBebekFinish() { objectFinished(kBebekObject); }
void Scene12::bJamurFinish() { objectFinished(kJamurObject); }
void Scene12::bRadenFinish() { objectFinished(kRadenObject); }
void Scene12::bKerisFinish() { objectFinished(kKerisObject); }
void Scene12::bSiputFinish() { objectFinished(kSiputObject); }
void Scene12::bSuratiFinish() { objectFinished(kSuratiObject); }
void Scene12::bIkanFinish() { objectFinished(kIkanObject); }
