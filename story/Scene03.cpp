/*
 * Holds the tables for one story page and the animations its seven touch objects play. The picture
 * table numbers its parts from 1, and the animation methods fetch parts by these numbers to run
 * action sequences on them. An animation opens with objectStarted() and puts its finish callback
 * at the end of one part's sequence, so that callback has to stay on a sequence that ends no
 * sooner than its companions. Moves are undone by their opposite or by placing the part back at
 * its table position, which lets a later touch start from the same spot.
 */
#include "story/Scene03.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    // The seven leaves fill rows 3 to 9 without a gap, so those between the named ones are reached
    // by adding to a name: kLeafA + 2 is row 5 and kLeafE + 1 is row 8.
    kLeafA = 3,
    kLeafE = 7,
    kLeafG = 9,
    kRadenLeftShoulder = 11,
    kRadenHead = 14,
    kSuratiHair = 20,
    kSuratiHead = 24,
    kSnake = 29,
    kPangolin = 30,
    kSpider = 31,
    kWoodpeckerHead = 33,
};

}  // namespace

// Has to stand above kPage, which takes kObjects, and above the animations, which use object
// constants such as kUlar.
KAL_PAGE_OBJECTS(Scene03, SCENE03_OBJECTS)

namespace {

// The values index kSheets, so both lists must keep the same order: kSnakeSheet is 2, and the
// snake's picture is the third entry.
enum Sheet { kSpiderSheet, kPangolinSheet, kSnakeSheet };

constexpr const char* kLabalabaSound = "sfx/s3Labalaba";
constexpr const char* kTrenggilingSound = "sfx/s3Trenggiling";
constexpr const char* kUlarSound = "sfx/s3Ular";
constexpr const char* kBurungSound = "sfx/s3BurungPelatuk";
constexpr const char* kTalasSound = "sfx/s2Talas";
constexpr const char* kSuratiSound = "sfx/s3Surati";
constexpr const char* kRajaSound = "sfx/s3Raja";

constexpr const char* kEffects[] = {kLabalabaSound, kTrenggilingSound, kUlarSound, kBurungSound,
                                    kTalasSound,    kSuratiSound,      kRajaSound};

// The animations ask for frames 0 and 1 of these sheets and leave frame 0 showing when they end.
constexpr PageSheet kSheets[] = {
    {"gfx/Scene03/LabaLabaScene3.png", 2, {53, 33}},
    {"gfx/Scene03/TrenggilingScene3.png", 2, {236, 115}},
    {"gfx/Scene03/UlarScene3.png", 2, {148, 140}},
};

constexpr const char* kLeaf2 = "Scene03/Daun2Scene3.png";
constexpr const char* kLeaf4 = "Scene03/Daun4Scene3.png";

// A row's place is its part number, so inserting or removing a row shifts the numbers that Part
// has to give for the rows after it.
constexpr PagePicture kPictures[] = {
    {"Scene03/BackgroundScene3.jpg", {512, 384}},
    {"Scene03/DaunPohonScene3.png", {647, 672}},
    {"Scene03/Daun1Scene3.png", {299, 686}},
    {kLeaf2, {509, 755}},
    {kLeaf2, {406, 749}},
    {kLeaf4, {507, 744}},
    {kLeaf2, {818, 751}},  // mirrored
    {kLeaf4, {481, 730}},
    {kLeaf4, {761, 735}},  // mirrored
    {"Scene03/JembatanBagianBelakangScene3.png", {505, 202}},
    {"Scene03/RadenBahuKiriScene3.png", {247, 425.3f}, {0.1f, 0.6f}},
    {"Scene03/RadenBadanScene3.png", {247, 297}},
    {"Scene03/RadenBahuKananScene3.png", {207.3f, 410.6f}, {0.8f, 0.9f}},
    {"Scene03/RadenKepalaScene3.png", {229, 451}},
    {"Scene03/RadenTanganKananScene3.png", {180, 351}, {0.1f, 0.9f}},
    {"Scene03/RadenTanganKiriScene3.png", {300.6f, 416}, {0.1f, 0.75f}},
    {"Scene03/Ranting1Scene3.png", {481, 702}},
    {"Scene03/Ranting2Scene3.png", {412, 629}},
    {"Scene03/PohonScene3.png", {712, 496}},
    {"Scene03/SuratiRambutScene3.png", {319.2f, 458.5f}, {0.2f, 1}},
    {"Scene03/SuratiBadanScene3.png", {327, 283}},
    {"Scene03/SuratiBahuKananScene3.png", {299, 395.3f}, {0.5f, 0.8f}},
    {"Scene03/SuratiBahuKiriScene3.png", {348, 393}, {0.5f, 0.8f}},
    {"Scene03/SuratiKepalaScene3.png", {324, 431}},
    {"Scene03/SuratiTanganKananScene3.png", {304.2f, 354.6f}, {0.1f, 0.9f}},
    {"Scene03/SuratiTanganKiriScene3.png", {348, 359.8f}, {0.9f, 0.9f}},
    {"Scene03/JembatanBagianDepanScene3.png", {511, 193}},
    {"Scene03/ForegroundBatuScene3.png", {717, 149}},
    {nullptr, {704, 406}, {0.5f, 0.5f}, kSnakeSheet},
    {nullptr, {774, 284}, {0.5f, 0.5f}, kPangolinSheet},
    {nullptr, {507, 309}, {0.5f, 0.5f}, kSpiderSheet},
    {"Scene03/BurungPelatukBadanScene3.png", {499, 572}},
    {"Scene03/BurungPelatukKepalaScene3.png", {515.2f, 591}, {0.3f, 0.05f}},
};

// Rows 7 and 9 reuse the pictures of rows 4 and 6, turned the other way round.
constexpr int kFlips[] = {kLeafE, kLeafG};

constexpr StoryPageData kPage{
    .number = 3,
    .track = "sfx/bs2,3,10,11,12",
    .lines = 4,
    .texts = {"Ternyata gadis cantik itu bernama Surati.", "Ia adalah putri dari Kerajaan Klungkung.",
              "Kerajaannya kalah perang, dan Surati mengungsi seorang diri ke dalam hutan.",
              "Raden Banterang pun mengajak Surati pulang ke istana untuk dijadikan permaisurinya."},
    .clips = {"sfx/vid03a", "sfx/vid03b", "sfx/vid03c", "sfx/vid03d"},
    .delays = {3.5f, 4.0f, 6.2f, 6.5f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {2},
    .next = {4},
    .flips = kFlips,
};

// How far each of the seven falling leaves drifts on its way down.
struct Fall {
    // Part number of the leaf; it also selects the table position the leaf returns to.
    int row;
    eng::Vec2 offset;
};
// Leaf 3 starts at (299, 686), so {20, -800} takes it to (319, -114). The entries for kLeafA and
// kLeafG must stay in the list, because playAnimPohon() hangs the sound on the first and the
// finish on the second.
constexpr Fall kFalls[] = {{kLeafA, {20, -800}},     {kLeafA + 1, {50, -755}}, {kLeafA + 2, {-20, -800}},
                           {kLeafA + 3, {20, -800}}, {kLeafE, {30, -800}},     {kLeafE + 1, {-26, -800}},
                           {kLeafG, {10, -800}}};

using Member = void (Scene03::*)();

}  // namespace

KAL_PAGE_DEFINE(Scene03, SCENE03_OBJECTS, kPage)

bool Scene03::init() {
    // The base class has to succeed first, since part() below needs the snake to be in place.
    if (!StoryPage::init()) return false;
    // The snake is touched wherever its sheet's frame stands; no frame has
    // run yet, so that is where the table put it.
    touchRect.at(kUlar) = part(kSnake)->getBoundingBox();
    return true;
}

// Two frames of 0.1 s, five times over, make 1.0 s, so the legs stop together with each crossing.
// The spider is mirrored for the way back and turned round again before the finish; the shifts of
// -100 and 100 cancel out.
void Scene03::playAnimLabalaba() {
    objectStarted(kLabalaba);
    const auto legs = [this] {
        return repeat(frames({sheetFrame(kSpiderSheet, 1), sheetFrame(kSpiderSheet, 0)}, 0.1), 5);
    };
    part(kSpider)->runAction(
        seq({call([this] { sLabalaba(); }), spawn({legs(), moveBy(1.0, {-100, 0})}), delay(0.5), flipX(true),
             call([this] { sLabalaba(); }), spawn({legs(), moveBy(1.0, {100, 0})}), delay(0.5), flipX(false),
             call([this] { bLabalabaFinish(); })}));
}

void Scene03::playAnimTrenggiling() {
    objectStarted(kTrenggiling);
    // The way out is not retraced. The three moves add up to (-820, -120), from (774, 284) to
    // (-46, 164), so the table position is kept for place(), and the fades cover the jump back.
    // The roll of -720 degrees is two whole turns and leaves the pangolin level.
    const eng::Vec2 home = partData(kPangolin).position;
    part(kPangolin)->runAction(
        seq({spawn({jumpBy(1.0, {-20, 0}, 70, 1),
                    seq({delay(0.6), frames({sheetFrame(kPangolinSheet, 1)}, 0.2)})}),
             call([this] { sTrenggiling(); }), spawn({moveBy(0.6, {-200, -20}), rotateBy(0.6, -720)}),
             jumpBy(1.2, {-600, -100}, 80, 1), delay(1.0), frames({sheetFrame(kPangolinSheet, 0)}, 0.2),
             fadeOut(0.2), place(home), fadeIn(0.4), call([this] { bTrenggilingFinish(); })}));
}

void Scene03::playAnimUlar() {
    objectStarted(kUlar);
    // Ten rounds of two 0.08 s frames last 1.6 s. The snake does not move, so the touch rectangle
    // taken in init() stays where it is.
    part(kSnake)->runAction(
        seq({call([this] { sUlar(); }),
             repeat(frames({sheetFrame(kSnakeSheet, 1), sheetFrame(kSnakeSheet, 0)}, 0.08), 10),
             call([this] { bUlarFinish(); })}));
}

void Scene03::playAnimBurung() {
    objectStarted(kBurung);
    // The sound follows the quicker return swing, once for each of the three pecks.
    part(kWoodpeckerHead)
        ->runAction(
            seq({repeat(seq({rotateBy(0.2, -25), rotateBy(0.12, 25), call([this] { sBurung(); })}), 3),
                 call([this] { bBurungFinish(); })}));
}

void Scene03::playAnimPohon() {
    objectStarted(kPohon);
    // Every leaf runs for 4.0 + 0.5 + 0.4 + 0.4 = 5.3 s, so one finish callback, on the last
    // entry, serves the whole group.
    for (const Fall& fall : kFalls) {
        std::vector<eng::ActionPtr> steps;
        if (fall.row == kLeafA) steps.push_back(call([this] { sPohon(); }));
        steps.push_back(spawn({moveBy(4.0, fall.offset), rotateBy(4.0, 360)}));
        steps.push_back(delay(0.5));
        steps.push_back(fadeOut(0.4));
        steps.push_back(place(partData(fall.row).position));
        steps.push_back(fadeIn(0.4));
        if (fall.row == kLeafG) steps.push_back(call([this] { bPohonFinish(); }));
        part(fall.row)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene03::playAnimSurati() {
    objectStarted(kSurati);
    // Hair and head are separate parts; giving both the same nod at the same moment keeps them
    // together. The hair goes on rocking afterwards and therefore carries the finish.
    const auto nod = [] { return seq({moveBy(0.3, {0, -3}), moveBy(0.3, {0, 3})}); };
    part(kSuratiHair)
        ->runAction(seq({call([this] { sSurati(); }), nod(), PageMoves::rocking(5, 0.5, 2),
                         call([this] { bSuratiFinish(); })}));
    part(kSuratiHead)->runAction(nod());
}

void Scene03::playAnimRaden() {
    objectStarted(kRaden);
    part(kRadenLeftShoulder)
        ->runAction(seq(
            {call([this] { sRaden(); }), PageMoves::rocking(15, 0.4, 2), call([this] { bRadenFinish(); })}));
    part(kRadenHead)->runAction(seq({delay(0.4), rotateBy(0.4, 15), rotateBy(0.4, -15)}));
}
