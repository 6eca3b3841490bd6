/*
 * Builds the eighth story page from constant tables of pictures, loops, sounds and text, and from
 * short methods that set those pictures moving. The object list is expanded before the tables,
 * which use names such as kRaden, and again after them together with kPage. Apart from the
 * headband's empty one, a playAnim method calls objectStarted, gives each picture it moves a
 * sequence of its own, and puts the Finish call at the end of a sequence that no other outlasts.
 * Sounds are steps inside those sequences, which ties them to the motion. The flying birds loop
 * from startAmbient and report no finish.
 */
#include "story/Scene08.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // The values follow the row order of kPictures, so a row added or removed there shifts each
    // later number. The birds are rows 2 to 11 and the statue is 13, because the second background
    // takes 12.
    kBird1 = 2,
    kBird10 = 11,
    kStatue = 13,
    kShield = 14,
    kBalloon = 15,
    kBalloonHeadband = 16,
    kBrotherLeftShoulder = 17,
    kBrotherRightHand = 21,
    kBrotherLeftHand = 22,
    kRadenLeftShoulder = 25,
    kRadenHead = 26,
    kRadenArrow = 27,
    kRadenRightHand = 28,
    kRadenLeftHand = 29,
    kPerchedBird = 33,
    kMushroom1 = 34,
    kMushroom2 = 35,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene08, SCENE08_OBJECTS)

namespace {

// Sheet and Loop count from 0 and index kSheets and kLoops, unlike Part, which counts from 1.
enum Sheet { kBirdSheet };
enum Loop { kFlapP, kFlapQ };

// Fills the headband's sound column and stays out of kEffects. The ending Sound keeps an effect
// apart from an object of the same name, as kJamurSound from kJamur.
constexpr const char* kNoSound = nullptr;
constexpr const char* kKakakSound = "sfx/s8KakakSurati";
constexpr const char* kRajaTerhenyak = "sfx/s8RajaTerhenyak";
constexpr const char* kJamurSound = "sfx/s8Jamur";
constexpr const char* kPatungSound = "sfx/s8Patung";
constexpr const char* kKelinci = "sfx/s6Kelinci";
constexpr const char* kBurungSound = "sfx/s8Burung";
constexpr const char* kBlekok = "sfx/s8Blekok";

// Besides the objects' own sounds, this lists kKelinci and kBlekok, which sTameng and
// sBurungBlekok play.
constexpr const char* kEffects[] = {kKakakSound, kRajaTerhenyak, kJamurSound, kPatungSound,
                                    kKelinci,    kBurungSound,   kBlekok};

constexpr PageSheet kSheets[] = {{"gfx/Scene08/BurungTerbang1Scene8.png", 2, {38, 48}}};
// P and Q hold the same two frames in opposite order, so birds on different loops show different
// wing positions.
constexpr int kFramesP[] = {1, 0};
constexpr int kFramesQ[] = {0, 1};
constexpr PageLoop kLoops[] = {{kBirdSheet, kFramesP, 0.15}, {kBirdSheet, kFramesQ, 0.15}};

// A bird made from frame 1 flaps Q, one made from frame 0 flaps P.
constexpr PagePicture bird(eng::Vec2 position, int frame) {
    // The loop opens with the frame the bird is not showing: a bird made from frame 1 gets Q,
    // which goes to 0 first, so its first step is already a visible change.
    return {nullptr, position, {0.5f, 0.5f}, kBirdSheet, false, frame, frame == 1 ? kFlapQ : kFlapP};
}

// The bird rows alternate start frames 1 and 0, so neighbours in the table flap out of step. The
// balloon and its headband start unseen until playAnimKakak fades them in.
constexpr PagePicture kPictures[] = {
    {"Scene08/Background1Scene8.jpg", {512, 384}},
    bird({592, 629}, 1),
    bird({897, 696}, 0),
    bird({888, 530}, 1),
    bird({811, 686}, 0),
    bird({817, 550}, 1),
    bird({763, 566}, 0),
    bird({726, 675}, 1),
    bird({712, 581}, 0),
    bird({658, 608}, 1),
    bird({661, 648}, 0),
    {"Scene08/Background2Scene8.png", {512, 384}},
    {"Scene08/PatungBadanScene8.png", {86, 370}},
    {"Scene08/PatungPerisaiScene8.png", {134, 359}},
    PagePicture::unseen("Scene08/BalonKataScene8.png", {384, 476}),
    PagePicture::unseen("Scene08/IkatKepalaScene8.png", {383, 483}),
    PagePicture::anchored("Scene08/KakakSuratiBahuKiriScene8.png", {328, 344}, {0.2f, 0.8f}),
    {"Scene08/KakakSuratiBadanScene8.png", {316, 242}},
    PagePicture::anchored("Scene08/KakakSuratiBahuKananScene8.png", {283, 332}, {0.6f, 0.8f}),
    PagePicture::anchored("Scene08/KakakSuratiKepalaScene8.png", {315, 413}, {0.6f, 0.25f}),
    PagePicture::anchored("Scene08/KakakSuratiTanganKananScene8.png", {313, 300}, {0.2f, 0.8f}),
    PagePicture::anchored("Scene08/KakakSuratiTanganKiriScene8.png", {376, 341}, {0.15f, 0.2f}),
    PagePicture::anchored("Scene08/RadenBahuKananScene8.png", {564, 389}, {0.8f, 0.8f}),
    {"Scene08/RadenBadanScene8.png", {611, 279}},
    PagePicture::anchored("Scene08/RadenBahuKiriScene8.png", {648, 394}, {0.2f, 0.8f}),
    PagePicture::anchored("Scene08/RadenKepalaScene8.png", {601, 462}, {0.4f, 0.3f}),
    {"Scene08/RadenPanahScene8.png", {676, 325}},
    PagePicture::anchored("Scene08/RadenTanganKananScene8.png", {516, 332}, {0.9f, 0.9f}),
    PagePicture::anchored("Scene08/RadenTanganKiriScene8.png", {682, 339}, {0.15f, 1.0f}),
    {"Scene08/PohonScene8.png", {100, 457}},
    {"Scene08/Ranting1Scene8.png", {83, 649}},
    {"Scene08/Ranting2Scene8.png", {176, 612}},
    {"Scene08/BurungHinngapScene8.png", {56, 658}},
    {"Scene08/Jamur1Scene8.png", {160, 243}},
    {"Scene08/Jamur2Scene8.png", {187, 228}},
};

// The headband is never part of the cycle.
constexpr int kCycle[] = {kKakak, kRaden, kJamur, kPatung, kBurung};

// C++ requires these initializers in the order the struct declares its fields. The value of lines
// matches the four texts, four clips and four delays, so a new line of text touches all four
// fields.
constexpr StoryPageData kPage{
    .number = 8,
    .track = "sfx/bs1,8s",
    .lines = 4,
    .texts = {"Raden Banterang bertemu dengan laki-laki berpakaian compang-camping di tepi hutan.",
              "Laki-laki itu berkata, bahwa Putri Surati hendak membalas dendam kepadanya.",
              "Sebagai bukti, Putri Surati menyimpan ikat kepala berwarna merah di bawah bantal.",
              "Ikat kepala itu adalah pemberian laki-laki yang diupah oleh Putri Surati untuk membunuhnya."},
    .clips = {"sfx/vid08a", "sfx/vid08b", "sfx/vid08c", "sfx/vid08d"},
    .delays = {5.5f, 6.4f, 6.35f, 7.1f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {7},
    .next = {9},
    .cycle = kCycle,
    .loops = kLoops,
};

// Wide enough to hide the jump between the two legs: the bird starting furthest right, at 897, is
// at -127 after one leg, and its frame is only 38 wide.
constexpr float kFlight = 1024;
constexpr double kLeg = 15;

// Turns by `degrees` (moving by `offset` meanwhile) in 0.3 s, holds 1 s and
// turns back in 0.4 s: Raden startled.
eng::ActionPtr startle(float degrees, eng::Vec2 offset = {}) {
    // A zero offset needs no move, so the turn runs alone. Either way the whole action lasts 1.7
    // s, which keeps the parts started together in step.
    auto there =
        offset == eng::Vec2{} ? rotateBy(0.3, degrees) : spawn({rotateBy(0.3, degrees), moveBy(0.3, offset)});
    auto back = offset == eng::Vec2{} ? rotateBy(0.4, -degrees)
                                      : spawn({rotateBy(0.4, -degrees), moveBy(0.4, {-offset.x, -offset.y})});
    return seq({there, delay(1.0), back});
}

// The mushroom's wobble: a quarter swing, five full ones, a quarter back.
std::vector<eng::ActionPtr> wobble() {
    // The swings add up to zero: the angle runs -15, 15, -15, 15, -15, 15 and then 0. The count of
    // full swings must stay odd, or the last quarter would add to the tilt instead of cancelling
    // it. One wobble takes 1.24 s.
    std::vector<eng::ActionPtr> steps{rotateBy(0.12, -15)};
    for (int k = 0; k < 5; ++k) steps.push_back(rotateBy(0.2, k % 2 == 0 ? 30 : -30));
    steps.push_back(rotateBy(0.12, -15));
    return steps;
}

}  // namespace

// Stands after the tables because it takes kPage, and the object list names the sound constants.
KAL_PAGE_DEFINE(Scene08, SCENE08_OBJECTS, kPage)

void Scene08::sTameng() { playSound(kKelinci); }
void Scene08::sBurungBlekok() { playSound(kBlekok); }

void Scene08::startAmbient() {
    // Each bird flies a screen's width left, jumps two widths right and flies
    // back to its start: 30 s a round, for as long as the page runs.
    part(kBird1)->runAction(forever(seq({callMember(&Scene08::sBurungBlekok), moveBy(kLeg, {-kFlight, 0}),
                                         callMember(&Scene08::sBurungBlekok), moveBy(0, {2 * kFlight, 0}),
                                         callMember(&Scene08::sBurungBlekok), moveBy(kLeg, {-kFlight, 0})})));
    // Only the first bird, started above, carries sound calls; these nine fly the same path
    // silently. The three moves add up to zero, so a round can repeat without drift: 897 goes to
    // -127, then 1921, then 897.
    for (int n = kBird1 + 1; n <= kBird10; ++n) {
        part(n)->runAction(forever(
            seq({moveBy(kLeg, {-kFlight, 0}), moveBy(0, {2 * kFlight, 0}), moveBy(kLeg, {-kFlight, 0})})));
    }
}

// The object list gives the headband an animation like the others, so a body is needed; it neither
// starts nor finishes anything.
void Scene08::playAnimIkatKepala() {}

void Scene08::playAnimKakak() {
    objectStarted(kKakak);
    // The arms take 0.4 + 1.8 + 0.4 = 2.6 s, the same as the balloon's sequence, so they are back
    // in place when that one calls bKakakFinish.
    part(kBrotherLeftShoulder)->runAction(seq({rotateBy(0.4, -15), delay(1.8), rotateBy(0.4, 15)}));
    part(kBrotherRightHand)->runAction(seq({rotateBy(0.4, -20), delay(1.8), rotateBy(0.4, 20)}));
    part(kBrotherLeftHand)
        ->runAction(seq({spawn({rotateBy(0.4, -15), moveBy(0.4, {6, 12})}), delay(1.8),
                         spawn({rotateBy(0.4, 15), moveBy(0.4, {-6, -12})})}));
    // The balloon shows from 0.7 s to 2.3 s, the headband in it from 1.0 s to 2.0 s.
    part(kBalloon)->runAction(seq({callMember(&Scene08::sKakak), delay(0.4), fadeIn(0.3), delay(1.6),
                                   fadeOut(0.3), callMember(&Scene08::bKakakFinish)}));
    part(kBalloonHeadband)->runAction(seq({delay(0.7), fadeIn(0.3), delay(1.0), fadeOut(0.3)}));
}

void Scene08::playAnimRaden() {
    objectStarted(kRaden);
    // The five parts share startle's 1.7 s, so one finish call on the shoulder serves them all.
    // Arrow and left hand also shift, to follow the turning arm.
    part(kRadenLeftShoulder)
        ->runAction(seq({callMember(&Scene08::sRaden), startle(-10), callMember(&Scene08::bRadenFinish)}));
    part(kRadenHead)->runAction(startle(10));
    part(kRadenArrow)->runAction(startle(10, {-1, 17}));
    part(kRadenRightHand)->runAction(startle(10));
    part(kRadenLeftHand)->runAction(startle(10, {8, 12}));
}

void Scene08::playAnimJamur() {
    objectStarted(kJamur);
    // The second mushroom starts 0.2 s later and ends last, at 1.44 s, so it carries the finish
    // call.
    part(kMushroom1)->runAction(PageMoves::chain({callMember(&Scene08::sJamur)}, wobble()));
    part(kMushroom2)
        ->runAction(PageMoves::chain({delay(0.2)}, wobble(), {callMember(&Scene08::bJamurFinish)}));
}

void Scene08::playAnimPatung() {
    objectStarted(kPatung);
    // The shield rises with the statue, drops, hops four times away with a
    // clang each, clangs once more, and flies home.
    std::vector<eng::ActionPtr> steps{callMember(&Scene08::sPatung), PageMoves::hop(1.0, 40),
                                      moveBy(0.5, {0, -60})};
    // The four hops add (200, -80) to the drop of 60, taking the shield from (134, 359) to (334,
    // 219).
    for (int k = 0; k < 4; ++k) {
        steps.push_back(callMember(&Scene08::sTameng));
        steps.push_back(PageMoves::hop(1.0, {50, -20}, 50));
    }
    steps.push_back(callMember(&Scene08::sTameng));
    steps.push_back(delay(1.0));
    // An absolute target from the table brings the shield home exactly, whatever the relative
    // steps before it add up to. The whole sequence takes 8.5 s, long after the statue's single
    // hop.
    steps.push_back(jumpTo(2.0, partData(kShield).position, 80, 1));
    steps.push_back(callMember(&Scene08::bPatungFinish));
    part(kShield)->runAction(eng::Sequence::create(std::move(steps)));
    part(kStatue)->runAction(PageMoves::hop(1.0, 40));
}

void Scene08::playAnimBurung() {
    objectStarted(kBurung);
    // The two flights cancel, (20, -100) against (-20, 100), and the flip is undone before the
    // finish call, so the next run starts from the same pose.
    part(kPerchedBird)
        ->runAction(
            seq({PageMoves::hop(0.6, {20, -100}, 60), callMember(&Scene08::sBurung), delay(1.5), flipX(true),
                 delay(0.5), PageMoves::hop(0.6, {-20, 100}, 60), callMember(&Scene08::sBurung), delay(1.0),
                 flipX(false), callMember(&Scene08::bBurungFinish)}));
}
