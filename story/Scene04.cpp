#include "story/Scene04.h"

#include "engine/core/actions/Actions.h"

using namespace eng::act;

namespace {

// Picture rows, in draw order.
enum Row {
    kSpectator2 = 1,
    kSpectator1 = 2,
    kSpectator3 = 3,
    kRadenHead = 6,
    kRadenHand = 7,
    kSuratiHand = 8,
    kSuratiShoulder = 9,
    kSuratiBody = 10,
    kFrontWheel = 12,
    kRearWheel = 13,
    kFarFrontLegLower = 14,
    kFarFrontLegUpper = 15,
    kTail = 16,
    kNearBackLegLower = 20,
    kNearBackLegUpper = 21,
    kHorseHead = 25,
    kAvocado = 27,
    kStarFruit = 28,
    kApple = 29,
    kGrapes = 30,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene04, SCENE04_OBJECTS)

namespace {

enum Sheet { kSpectator1Sheet, kSpectator2Sheet };

constexpr const char* kBuahSound = "sfx/s4Buah";
constexpr const char* kKudaSound = "sfx/s4Kuda";
constexpr const char* kRoda = "sfx/s4Roda";
constexpr const char* kSuratiSound = "sfx/s4Surati";
constexpr const char* kRaja = "sfx/s4Raja";
constexpr const char* kSiul = "sfx/s4PenontonSiul";
constexpr const char* kHisteris = "sfx/s4PenontonHisteris";
constexpr const char* kGadis = "sfx/s4PenontonGadis";

constexpr const char* kEffects[] = {kBuahSound, kKudaSound, kRoda, kSuratiSound, kRaja, kSiul, kHisteris, kGadis};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene04/Penonton1Scene4.png", 2, {220, 280}},
    {"gfx/Scene04/Penonton2Scene4.png", 2, {148, 340}},
};

constexpr const char* kFrontLegLower = "Scene04/KudaKakiBawahDepanKananScene4.png";
constexpr const char* kFrontLegUpper = "Scene04/KudaKakiAtasDepanKananScene4.png";
constexpr const char* kBackLegLower = "Scene04/KudaKakiBawahBelakangKananScene4.png";
constexpr const char* kBackLegUpper = "Scene04/KudaKakiAtasBelakangKananScene4.png";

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

// A hop that lands where it started.
eng::ActionPtr hop(double seconds, float height) { return jumpBy(seconds, {0, 0}, height, 1); }

}  // namespace

KAL_PAGE_DEFINE(Scene04, SCENE04_OBJECTS, kPage)

void Scene04::playAnimBuah() {
    objectStarted(kBuah);
    picture(kAvocado)->runAction(seq({call([this] { sBuah(); }), delay(0), hop(0.8, 50)}));
    picture(kApple)->runAction(seq({delay(0.1), hop(0.8, 50)}));
    picture(kStarFruit)->runAction(seq({delay(0.2), hop(0.8, 50)}));
    picture(kGrapes)->runAction(seq({delay(0.3), hop(0.8, 50), call([this] { bBuahFinish(); })}));
}

void Scene04::playAnimKuda() {
    objectStarted(kKuda);
    sKuda();
    picture(kHorseHead)->runAction(seq({delay(2), rotateBy(0.4, -30), rotateBy(0.4, 30)}));
    picture(kFarFrontLegUpper)
        ->runAction(seq({delay(1.2), rotateBy(0.35, 40), rotateBy(0.35, -40), delay(0.7), rotateBy(0.35, 40),
                         rotateBy(0.35, -40)}));
    auto kick = [] {
        return seq({spawn({rotateBy(0.35, -60), moveBy(0.35, {-45, 2})}),
                    spawn({rotateBy(0.35, 60), moveBy(0.35, {45, -2})})});
    };
    picture(kFarFrontLegLower)->runAction(seq({delay(1.2), kick(), delay(0.7), kick()}));
    picture(kNearBackLegUpper)
        ->runAction(seq({delay(1.2), delay(0.5), rotateBy(0.35, -10), rotateBy(0.35, 10), delay(0.5),
                         rotateBy(0.35, -10), rotateBy(0.35, 10)}));
    auto push = [] {
        return seq({spawn({rotateBy(0.35, 6), moveBy(0.35, {15, 15})}),
                    spawn({rotateBy(0.35, -6), moveBy(0.35, {-15, -15})})});
    };
    picture(kNearBackLegLower)
        ->runAction(seq({delay(1.2), delay(0.5), push(), delay(0.5), push(), call([this] { bKudaFinish(); })}));
    picture(kTail)->runAction(repeat(seq({rotateBy(0.2, 20), rotateBy(0.2, -20)}), 3));
}

void Scene04::turnWheel(int object, int row, Member sound, Member finish) {
    objectStarted(object);
    picture(row)->runAction(seq({call([this, sound] { (this->*sound)(); }), rotateBy(2, -720), rotateTo(0, 0),
                                 call([this, finish] { (this->*finish)(); })}));
}

void Scene04::playAnimRodadepan() {
    turnWheel(kRodadepan, kFrontWheel, &Scene04::sRodadepan, &Scene04::bRodadepanFinish);
}

void Scene04::playAnimRodaBelakang() {
    turnWheel(kRodaBelakang, kRearWheel, &Scene04::sRodaBelakang, &Scene04::bRodaBelakangFinish);
}

void Scene04::playAnimSurati() {
    objectStarted(kSurati);
    picture(kSuratiHand)
        ->runAction(seq({call([this] { sSurati(); }), hop(0.8, -6), rotateBy(0.4, 20), rotateBy(0.4, -20),
                         rotateBy(0.4, 20), rotateBy(0.4, -20), call([this] { bSuratiFinish(); })}));
    picture(kSuratiShoulder)->runAction(hop(0.8, -6));
    picture(kSuratiBody)->runAction(hop(0.8, -6));
}

void Scene04::playAnimRaden() {
    objectStarted(kRaden);
    picture(kRadenHead)->runAction(seq({call([this] { sRaden(); }), delay(1.6), moveBy(0.4, {2, -2}),
                                        moveBy(0.4, {-2, 2}), call([this] { bRadenFinish(); })}));
    picture(kRadenHand)
        ->runAction(seq({rotateBy(0.4, -20), rotateBy(0.4, 20), rotateBy(0.4, -20), rotateBy(0.4, 20)}));
}

void Scene04::playAnimPenonton1() {
    objectStarted(kPenonton1);
    picture(kSpectator1)
        ->runAction(seq({call([this] { sPenonton1(); }), frames({sheetFrame(kSpectator1Sheet, 1)}, 0.15),
                         delay(0.7), frames({sheetFrame(kSpectator1Sheet, 0)}, 0.15),
                         call([this] { bPenonton1Finish(); })}));
}

void Scene04::playAnimPenonton2() {
    objectStarted(kPenonton2);
    auto cheer = frames({sheetFrame(kSpectator2Sheet, 1), sheetFrame(kSpectator2Sheet, 0)}, 0.2);
    picture(kSpectator2)->runAction(seq({call([this] { sPenonton2(); }), repeat(spawn({cheer, hop(0.4, 20)}), 3),
                                         call([this] { bPenonton2Finish(); })}));
}

void Scene04::playAnimPenonton3() {
    objectStarted(kPenonton3);
    picture(kSpectator3)->runAction(
        seq({call([this] { sPenonton3(); }), hop(0.6, 30), hop(0.6, 30), call([this] { bPenonton3Finish(); })}));
}

