/*
 * Holds page two's tables and animations, wired through the same macros as page one: playObject
 * picks an animation by object index, the animation moves its parts, and a sequence that no other
 * outlasts reports the finish. Where several parts belong to one figure, their sequences run
 * independently, so only matching step times hold the figure together. Offsets and turns cancel
 * out, or a placement corrects them, which lets an animation be replayed.
 */
#include "story/Scene02.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // Row numbers in kPictures, where sheet rows count too: the sparkle is row 4, the dragonfly
    // row 30.
    kBoar = 2,
    kTaroLeafBack = 8,
    kTaroLeafFront = 9,
    kRadenLeftHand = 11,
    kRadenHead = 14,
    kRadenRightHand = 15,
    kSuratiRightShoulder = 17,
    kSuratiBody = 18,
    kSuratiLeftShoulder = 19,
    kSuratiRightHand = 20,
    kSuratiLeftHand = 21,
    kFish = 23,
    kFrog = 26,
    kRiverLeaf = 28,
    kBoat = 29,
    kDragonfly = 30,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene02, SCENE02_OBJECTS)

namespace {

enum Sheet { kSparkleSheet, kDragonflySheet };

// The Sound ending keeps these names apart from the object enumerators; a plain kIkan would clash
// with the one from the object list.
constexpr const char* kIkanSound = "sfx/s2Ikan";
constexpr const char* kKatakSound = "sfx/s2Katak";
constexpr const char* kCapungSound = "sfx/s2Capung";
constexpr const char* kKapalSound = "sfx/s2Kapal";
constexpr const char* kBabiSound = "sfx/s2Babi";
constexpr const char* kSuratiSound = "sfx/s2Surati";
constexpr const char* kRajaSound = "sfx/s2Raja";
constexpr const char* kTalasSound = "sfx/s2Talas";
constexpr const char* kTerataiSound = "sfx/s2Teratai";

constexpr const char* kEffects[] = {kIkanSound,   kKatakSound, kCapungSound, kKapalSound,  kBabiSound,
                                    kSuratiSound, kRajaSound,  kTalasSound,  kTerataiSound};

constexpr PageSheet kSheets[] = {
    {"gfx/Scene02/KilauAirTerjunScene2.png", 2, {338, 152}, true},
    {"gfx/Scene02/CapungScene2.png", 2, {112, 96}, true},
};

constexpr PagePicture kPictures[] = {
    {"Scene02/Background1Scene2.jpg", {512, 384}},
    {"Scene02/BabiHutanScene2.png", {510, 450}},
    {"Scene02/DaunPenutupBabiHutanScene2.png", {604, 474}},
    {nullptr, {361, 622}, {0.5f, 0.5f}, kSparkleSheet},
    {"Scene02/Background2bScene2.png", {798, 634}},
    {"Scene02/Background2Scene2.png", {168, 625}},
    {"Scene02/Background3Scene2.png", {283, 265}},
    {"Scene02/DaunTalas2Scene2.png", {28, 304}, {0, 0.25f}},
    {"Scene02/DaunTalasScene2.png", {32.6f, 301.5f}, {0.1f, 0}},
    {"Scene02/DaunBawahTalasScene2.png", {63, 308}},
    {"Scene02/RadenTanganKiriScene2.png", {275.6f, 252.8f}, {0.1f, 0.1f}},
    {"Scene02/RadenBahuKiriScene2.png", {205.4f, 329.2f}, {0.2f, 0.8f}},
    {"Scene02/RadenBadanScene2.png", {222, 205}},
    {"Scene02/RadenKepalaScene2.png", {252, 392}, {0.3f, 0.36f}, -1, true},
    {"Scene02/RadenTanganKananScene2.png", {323.6f, 248.2f}, {0.4f, 0.1f}},
    {"Scene02/RadenBahuKananScene2.png", {241.4f, 321.2f}, {0.2f, 0.8f}},
    {"Scene02/SuratiBahuKananScene2.png", {681.4f, 581}, {0.7f, 0.9f}},
    {"Scene02/SuratiBadanScene2.png", {706, 502}},
    {"Scene02/SuratiBahuKiriScene2.png", {725, 582.6f}, {0.2f, 0.7f}},
    {"Scene02/SuratiTanganKananScene2.png", {665.8f, 544.15f}, {0.9f, 0.15f}},
    {"Scene02/SuratiTanganKiriScene2.png", {752.25f, 572.95f}, {0.75f, 0.15f}},
    {"Scene02/Background4Scene2.png", {771, 446}},
    {"Scene02/IkanDiBaliBatuSungaiScene2.png", {597, 200}},
    {"Scene02/BatuSungaiScene2.png", {607, 208}},
    {"Scene02/TerataiScene2.png", {474, 265}},
    {"Scene02/KodokScene2.png", {468, 283}},
    {"Scene02/ForegroundDaunScene2.png", {90, 83}},
    {"Scene02/DaunSungaiScene2.png", {813, 293}, {0.5f, 0.06f}, -1, true},
    {"Scene02/KapalKulitJerukScene2.png", {848, 204}},
    {nullptr, {68, 302}, {0.5f, 0.5f}, kDragonflySheet},
};

constexpr StoryPageData kPage{
    .number = 2,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts = {"Raden Banterang langsung mengejar kijang itu hingga jauh masuk ke tengah hutan.",
              "Namun kijang itu menghilang, dan ia pun terpisah dari para pengawalnya.",
              "Karena lelah, Raden Banterang beristirahat di tepi sungai yang jernih dan sejuk.",
              "Tiba-tiba datanglah seorang gadis cantik menghampirinya dari seberang sungai."},
    .clips = {"sfx/vid02a", "sfx/vid02b", "sfx/vid02c", "sfx/vid02d"},
    .delays = {5.2f, 5.5f, 5.5f, 5.1f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {1},
    .next = {3},
};

using Member = void (Scene02::*)();

}  // namespace

KAL_PAGE_DEFINE(Scene02, SCENE02_OBJECTS, kPage)

void Scene02::playAnimIkan() {
    // Hop and full turn share the same 1.0 s, so the fish lands just as the turn closes; the
    // instant rotateTo then sets the angle to 0, so turns don't add up from play to play.
    objectStarted(kIkan);
    // The splash of the boat's sound, then the fish's own.
    part(kFish)->runAction(
        seq({call([this] { sKapal(); }), spawn({PageMoves::hop(1.0, 60), rotateBy(1.0, 360)}),
             call([this] { sIkan(); }), rotateTo(0, 0), delay(0.2), call([this] { bIkanFinish(); })}));
}

void Scene02::playAnimKatak() {
    objectStarted(kKatak);
    part(kFrog)->runAction(seq({PageMoves::hop(0.8, 60), call([this] { sKatak(); }), PageMoves::hop(0.24, 10),
                                call([this] { bKatakFinish(); })}));
}

void Scene02::playAnimCapung() {
    // From x 68 the long jump ends at 1068, beyond the 1024 wide background. The placement at -52
    // plus the last jump of 120 gives 68 again, so a new table position for the dragonfly needs a
    // new number here.
    objectStarted(kCapung);
    // Out past the right edge, back in from the left; the wings go on beating.
    part(kDragonfly)
        ->runAction(
            seq({call([this] { sCapung(); }), jumpBy(4.0, {1000, 0}, 90, 1), delay(1.0), place({-52, 302}),
                 jumpBy(0.8, {120, 0}, 30, 1), call([this] { bCapungFinish(); })}));
}

void Scene02::playAnimKapal() {
    objectStarted(kKapal);
    // One stroke goes 100 forward and 10 back, so three make 270 across and 3 x 4 = 12 up or down.
    // `dir` mirrors both axes, which makes the trip with 1 cancel the one with -1. The sound plays
    // on each stroke, six times in all.
    auto strokes = [this](float dir) {
        return repeat(seq({call([this] { sKapal(); }), moveBy(1.0, {100 * dir, 5 * dir}),
                           moveBy(0.3, {-10 * dir, -1 * dir})}),
                      3);
    };
    part(kBoat)->runAction(seq({strokes(-1), delay(0.4), flipX(true), strokes(1), delay(0.4), flipX(false),
                                call([this] { bKapalFinish(); })}));
}

void Scene02::playAnimBabiHutan() {
    objectStarted(kBabiHutan);
    // The three runs cancel: -700 + 1000 - 300 = 0, taking x from 510 to -190, 810 and 510 again.
    // The flip covers just the run to the right.
    part(kBoar)->runAction(
        seq({call([this] { sBabiHutan(); }), jumpBy(3.0, {-700, 0}, 5, 10), delay(1.0), flipX(true),
             call([this] { sBabiHutan(); }), jumpBy(4.0, {1000, 0}, 5, 15), delay(1.0), flipX(false),
             jumpBy(1.5, {-300, 0}, 5, 5), call([this] { bBabiHutanFinish(); })}));
}

void Scene02::playAnimSurati() {
    objectStarted(kSurati);
    // Her five parts run separate sequences that must stay in step: 1.0 s of walking, 3.0 s of
    // standing and 0.8 s of returning. For the hands the wave takes 2 x 1.0 = 2.0 s and a delay of
    // 1.0 s fills the rest.
    auto step = [] { return jumpBy(1.0, {-100, 0}, 5, 3); };
    // Unseen, she is put back where she stood.
    auto back = [] { return seq({fadeOut(0.4), moveBy(0, {100, 0}), fadeIn(0.4)}); };
    auto wave = [] { return PageMoves::rocking(25, 0.5, 2); };
    part(kSuratiRightShoulder)->runAction(seq({step(), call([this] { sSurati(); }), delay(3.0), back()}));
    part(kSuratiBody)->runAction(seq({step(), delay(3.0), back()}));
    part(kSuratiLeftShoulder)->runAction(seq({step(), delay(3.0), back()}));
    part(kSuratiRightHand)->runAction(seq({step(), wave(), delay(1.0), back()}));
    part(kSuratiLeftHand)->runAction(seq({step(), wave(), delay(1.0), back(), call([this] {
                                              bSuratiFinish();
                                          })}));
}

void Scene02::playAnimRaden() {
    objectStarted(kRaden);
    for (int hand : {kRadenLeftHand, kRadenRightHand}) {
        part(hand)->runAction(seq({rotateBy(0.4, -25), delay(1.5), rotateBy(0.4, 25)}));
    }
    // The head ends last, at 0.4 + 0.3 + 1.0 + 0.8 = 2.5 s against 2.3 s for the hands, so it
    // makes the finish call.
    part(kRadenHead)
        ->runAction(seq({delay(0.4), rotateBy(0.3, -25), call([this] { sRaden(); }), delay(1.0),
                         rotateBy(0.8, 25), call([this] { bRadenFinish(); })}));
}

void Scene02::playAnimDaunTalas() {
    objectStarted(kDaunTalas);
    part(kTaroLeafBack)
        ->runAction(repeat(seq({call([this] { sDaunTalas(); }), rotateBy(0.8, 15), rotateBy(0.8, -15)}), 3));
    // Front and back leaf both take 3 x 1.6 = 4.8 s, so the finish call comes when both are at
    // rest.
    part(kTaroLeafFront)->runAction(seq({PageMoves::rocking(10, 0.8, 3), call([this] {
                                             bDaunTalasFinish();
                                         })}));
}

void Scene02::playAnimDaunSungai() {
    objectStarted(kDaunSungai);
    // Around its rest angle the leaf swings to 5, -5, 5, -5 and 0, hence the half-length turns at
    // both ends. The sound plays at 1.5 and 3.5 s, each time the leaf reaches -5.
    part(kRiverLeaf)
        ->runAction(seq({rotateBy(0.5, 5), rotateBy(1.0, -10), call([this] { sDaunSungai(); }),
                         rotateBy(1.0, 10), rotateBy(1.0, -10), call([this] { sDaunSungai(); }),
                         rotateBy(0.5, 5), call([this] { bDaunSungaiFinish(); })}));
}
