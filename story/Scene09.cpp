/*
 * Builds the ninth story page, a bedroom whose things hop, turn, scale or fade when their
 * animation is played. Tables give the pictures, sheets, sounds and text; each playAnim method
 * announces its object with objectStarted, hands action sequences to the parts, and ends one of
 * them with the Finish call. Most motion is relative and cancels itself, while the bolster's
 * stuffing and the rose are put back at constants shared with the picture table. The candle is the
 * exception: its state lives in flameLit and carries over from one run to the next.
 */
#include "story/Scene09.h"

#include "engine/core/Animation.h"
#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // Row numbers in kPictures, counted from 1. The three tufts must stay consecutive, because
    // playAnimGuling reaches them as kTuft1 + k.
    kFlame = 2,
    kBolster = 3,
    kTuft1 = 4,
    kTuft2 = 5,
    kTuft3 = 6,
    kDuster = 7,
    kPillow = 8,
    kFan = 9,
    kVase = 10,
    kRose = 11,
    kRadenHead = 15,
    kRadenRightHand = 16,
    kRadenLeftHand = 17,
    kBlanket = 18,
    kSuratiHair = 19,
    kSuratiHead = 23,
    kSuratiRightHand = 24,
    kSuratiLeftHand = 25,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene09, SCENE09_OBJECTS)

namespace {

// Indexes from 0 into kSheets and kLoops. The fan has a sheet but no loop, since its frames change
// only in playAnimKipas.
enum Sheet { kFlameSheet, kFanSheet };
enum Loop { kFlicker };

// The ending Sound marks effects whose plain name is already an object here: kKipas is the fan,
// kKipasSound its effect. kJamur needs no ending, as this page has no such object.
constexpr const char* kApiSound = "sfx/s9Api";
constexpr const char* kSuratiSound = "sfx/s3Surati";
constexpr const char* kRambutan = "sfx/s6Rambutan";
constexpr const char* kGulingSound = "sfx/s9Guling";
constexpr const char* kSalak = "sfx/s6Salak";
constexpr const char* kKipasSound = "sfx/s9Kipas";
constexpr const char* kRajaMarah = "sfx/s9RajaMArah";
constexpr const char* kJamur = "sfx/s12Jamur";
constexpr const char* kDandelion = "sfx/s1Dandelion";

// kDandelion belongs to no object in the list; sKapuk plays it for the flying stuffing.
constexpr const char* kEffects[] = {kApiSound,   kSuratiSound, kRambutan, kGulingSound, kSalak,
                                    kKipasSound, kRajaMarah,   kJamur,    kDandelion};

// The flame: four frames in a two-by-two grid.
constexpr PageSheet kSheets[] = {{"gfx/Scene09/ApiLilinScene9.png", 4, {24, 28}, false, 2},
                                 {"gfx/Scene09/KipasScene9.png", 2, {90, 63}}};
// Starts at 1 because the flame's picture is made from frame 0, and closes with 0 so that the
// cycle joins up.
constexpr int kFlickerFrames[] = {1, 2, 3, 0};
constexpr PageLoop kLoops[] = {{kFlameSheet, kFlickerFrames, 0.2}};

// Used both in the picture table and as the return point after an animation, so moving the bolster
// or the rose here changes both together.
constexpr eng::Vec2 kBolsterPlace{898, 407};
constexpr eng::Vec2 kRosePlace{63, 407};

// The tufts begin unseen at the bolster's own position, which is also where playAnimGuling returns
// them. The flame begins visible, in agreement with flameLit starting as true.
constexpr PagePicture kPictures[] = {
    {"Scene09/BackgroundScene9.jpg", {512, 384}},
    {nullptr, {337, 630}, {0.5f, 0.5f}, kFlameSheet, false, 0, kFlicker},
    {"Scene09/GulingScene9.png", kBolsterPlace},
    PagePicture::unseen("Scene09/GulingKapuk1Scene9.png", kBolsterPlace),
    PagePicture::unseen("Scene09/GulingKapuk2Scene9.png", kBolsterPlace),
    PagePicture::unseen("Scene09/GulingKapuk3Scene9.png", kBolsterPlace),
    PagePicture::anchored("Scene09/KemucingScene9.png", {408, 193}, {1.0f, 0.0f}),
    {"Scene09/BantalScene9.png", {486, 107}},
    {nullptr, {68, 266}, {0.5f, 0.5f}, kFanSheet},
    {"Scene09/PotBungaScene9.png", {65, 355}},
    {"Scene09/BungaMawarScene9.png", kRosePlace},
    PagePicture::anchored("Scene09/RadenBahuKiriScene9.png", {312, 443}, {0.25f, 0.75f}),
    {"Scene09/RadenBadanScene9.png", {248, 270}},
    PagePicture::anchored("Scene09/RadenBahuKananScene9.png", {190, 417}, {0.75f, 0.75f}),
    PagePicture::anchored("Scene09/RadenKepalaScene9.png", {265, 547}, {0.6f, 0.25f}),
    PagePicture::anchored("Scene09/RadenTanganKananScene9.png", {145, 424}, {0.95f, 0.05f}),
    PagePicture::anchored("Scene09/RadenTanganKiriScene9.png", {385, 406}, {0.1f, 0.5f}),
    {"Scene09/SelimutScene9.png", {874, 308}},
    PagePicture::anchored("Scene09/SuratiRambutScene9.png", {615, 418}, {0.3f, 1.0f}),
    {"Scene09/SuratiBadanScene9.png", {593, 293}},
    PagePicture::anchored("Scene09/SuratiBahuKananScene9.png", {567, 400}, {0.75f, 0.85f}),
    PagePicture::anchored("Scene09/SuratiBahuKiriScene9.png", {661, 405}, {0.2f, 0.8f}),
    {"Scene09/SuratiKepalaScene9.png", {603, 463}},
    PagePicture::anchored("Scene09/SuratiTanganKananScene9.png", {569, 402}, {0.1f, 0.1f}),
    PagePicture::anchored("Scene09/SuratiTanganKiriScene9.png", {658, 415}, {0.85f, 0.15f}),
};

// Four texts, four clips and four delays go with lines = 4, and the initializers must keep the
// struct's field order. No cycle is given here, so that field keeps its default.
constexpr StoryPageData kPage{
    .number = 9,
    .track = "sfx/bs9",
    .lines = 4,
    .texts = {"Raden Banterang segera pulang ke istana dengan cemas.",
              "Ia tak percaya dengan omongan laki-laki di hutan tadi pagi.",
              "Namun betapa terkejutnya ia saat menemukan ikat kepala merah di bawah bantal istrinya.",
              "Ternyata istrinya memang berniat membunuhnya, seperti kata lelaki di hutan tadi pagi."},
    .clips = {"sfx/vid09a", "sfx/vid09b", "sfx/vid09c", "sfx/vid09d"},
    .delays = {3.9f, 4.4f, 6.5f, 7.2f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {8},
    .next = {10},
    .loops = kLoops,
};

// A small nod, down 3 and up again, three times.
eng::ActionPtr nods() { return repeat(seq({moveBy(0.4, {0, -3}), moveBy(0.4, {0, 3})}), 3); }

// A forearm's wave: out and back, a pause, three times over.
std::vector<eng::ActionPtr> waves(float degrees) {
    // The pause goes between waves only, so three waves take 3 * 0.6 + 2 * 0.5 = 2.8 s. Each wave
    // undoes its own turn.
    std::vector<eng::ActionPtr> steps;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) steps.push_back(delay(0.5));
        steps.push_back(rotateBy(0.3, degrees));
        steps.push_back(rotateBy(0.3, -degrees));
    }
    return steps;
}

}  // namespace

KAL_PAGE_DEFINE(Scene09, SCENE09_OBJECTS, kPage)

void Scene09::sKapuk() { playSound(kDandelion); }

void Scene09::playAnimApi() {
    objectStarted(kApi);
    // Called directly rather than as a step, so the sound does not wait for the fade's sequence.
    sApi();
    // Out when it burns, lit when it is out; the flicker runs on either way.
    flameLit = !flameLit;
    // The flag has been flipped by now, so it names the state being entered: on the first run it
    // turns from true to false and the flame fades out, on the second it fades in.
    part(kFlame)->runAction(seq({flameLit ? fadeIn(0.5) : fadeOut(0.5), callMember(&Scene09::bApiFinish)}));
}

void Scene09::playAnimSurati() {
    objectStarted(kSurati);
    part(kSuratiHair)->runAction(seq({callMember(&Scene09::sSurati), nods()}));
    part(kSuratiHead)->runAction(nods());
    // The hand's 2.8 s outlast the 2.4 s of nodding by hair and head, so the finish call belongs
    // here. Hair and head get separate but equal nods and move as one.
    part(kSuratiRightHand)->runAction(PageMoves::chain({}, waves(8), {callMember(&Scene09::bSuratiFinish)}));
    part(kSuratiLeftHand)->runAction(PageMoves::chain({}, waves(-8)));
}

void Scene09::playAnimKemoceng() {
    objectStarted(kKemoceng);
    // The duster pivots on its bottom-right corner.
    part(kDuster)->runAction(
        seq({callMember(&Scene09::sKemoceng), spawn({rotateBy(0.5, 90), moveBy(0.5, {0, 80})}),
             moveBy(0.3, {0, -80}), rotateBy(0.5, -90), callMember(&Scene09::bKemocengFinish)}));
}

void Scene09::playAnimBantal() {
    objectStarted(kBantal);
    // The sound as the pillow lands from its first jump.
    part(kPillow)->runAction(seq({PageMoves::hop(0.6, 50), callMember(&Scene09::sBantal),
                                  PageMoves::hop(0.3, 20), callMember(&Scene09::bBantalFinish)}));
}

void Scene09::playAnimSelimut() {
    objectStarted(kSelimut);
    // The sound again marks the landing of the first hop, at 0.6 s; the small second hop ends the
    // animation at 0.9 s.
    part(kBlanket)->runAction(seq({PageMoves::hop(0.6, 60), callMember(&Scene09::sSelimut),
                                   PageMoves::hop(0.3, 20), callMember(&Scene09::bSelimutFinish)}));
}

void Scene09::playAnimGuling() {
    objectStarted(kGuling);
    // scaleTo takes absolute sizes, so the last step restores exactly 1.0 and repeated runs cannot
    // build up an error.
    part(kBolster)->runAction(
        seq({callMember(&Scene09::sGuling), scaleTo(0.3, 1.2f), scaleTo(0.3, 0.8f), scaleTo(0.2, 1.0f)}));
    // Three tufts of stuffing fly out, land and fade, back in the bolster.
    const eng::Vec2 targets[] = {{842, 420}, {894, 365}, {961, 390}};
    // The tufts leave at 0.7 s, just before the bolster settles at 0.8 s, and finish together at
    // 2.3 s. Their sequences are equally long, so one sound call and one finish call, each on a
    // single tuft, serve all three.
    for (int k = 0; k < 3; ++k) {
        std::vector<eng::ActionPtr> steps{delay(0.7)};
        if (k == 1) steps.push_back(callMember(&Scene09::sKapuk));
        steps.push_back(spawn({jumpTo(1.0, targets[k], 40, 1), fadeIn(0.3)}));
        steps.push_back(PageMoves::hop(0.2, 4));
        steps.push_back(fadeOut(0.4));
        // Placed only after the fade-out, so the trip back is not seen and the next run starts
        // from the bolster.
        steps.push_back(place(kBolsterPlace));
        if (k == 2) steps.push_back(callMember(&Scene09::bGulingFinish));
        part(kTuft1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene09::playAnimBunga() {
    objectStarted(kBunga);
    // The rose jumps with its vase, falls out, fades and is back in it.
    part(kRose)->runAction(
        seq({callMember(&Scene09::sBunga), PageMoves::hop(1.0, 90), PageMoves::hop(0.4, {20, -110}, 20),
             delay(0.6), fadeOut(0.3), place(kRosePlace), fadeIn(0.4), callMember(&Scene09::bBungaFinish)}));
    // The same hop as the rose's first step keeps vase and rose together for 1 s. After that the
    // rose goes on alone, landing at (83, 297), and ends at 2.7 s.
    part(kVase)->runAction(PageMoves::hop(1.0, 90));
}

void Scene09::playAnimKipas() {
    objectStarted(kKipas);
    // Its frames are cut again from the sheet each time.
    const eng::Animation flap({sheetFrame(kFanSheet, 1), sheetFrame(kFanSheet, 0)}, 0.2);
    // Each flap shows frame 1 and then 0, so the fan is left on frame 0 after the third.
    part(kFan)->runAction(
        seq({callMember(&Scene09::sKipas), animate(flap), callMember(&Scene09::sKipas), animate(flap),
             callMember(&Scene09::sKipas), animate(flap), callMember(&Scene09::bKipasFinish)}));
}

void Scene09::playAnimRaden() {
    objectStarted(kRaden);
    part(kRadenHead)->runAction(seq({callMember(&Scene09::sRaden), rotateBy(0.2, 10), rotateBy(0.2, -10)}));
    // The right hand is up for 1 s and back after 1.8 s, well after the head's 0.4 s shake, and
    // reports the finish.
    part(kRadenRightHand)
        ->runAction(
            seq({rotateBy(0.4, -30), delay(1.0), rotateBy(0.4, 30), callMember(&Scene09::bRadenFinish)}));
    part(kRadenLeftHand)->runAction(PageMoves::rocking(-30, 0.4, 2));
}
