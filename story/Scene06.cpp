/*
 * Builds storybook page six from constant tables of pictures, sounds and text, and animates its
 * touchable objects. Each playAnim method, directly or through hopFruit, marks its object as
 * started and runs one action sequence per moving picture part. The sequences on different parts
 * run side by side, and just one of them carries the object's Finish call. Parts are found by
 * their row number in the picture table, so the Part names, the loops over neighbouring rows and
 * the table must change together. The offsets and angles written here add up to zero, or a fixed
 * place resets them, so a replay starts from the same pose.
 */
#include "story/Scene06.h"

#include "engine/core/actions/Actions.h"
#include "story/PageMoves.h"

using namespace eng::act;

namespace {

// Picture parts by their number in the table, from 1.
enum Part {
    kNewcomer1 = 2,
    kNewcomer2 = 3,
    kMonkey = 4,
    kDuku = 5,
    kBrotherLeftShoulder = 7,
    kBrotherLeftHand = 11,
    kBrotherRightHand = 12,
    kFish1 = 15,
    kRabbit = 21,
    kKulbis1 = 23,
    kFishBuyerHand = 31,
    kPineappleBuyerLeftHand = 36,
    kRambutans = 39,
    kSalakFruit = 41,
    kCabbage1 = 42,
    kCabbage2 = 43,
    kSuratiRightShoulder = 44,
    kSuratiLeftHand = 48,
    kEggplant1 = 49,
    kPumpkins = 57,
};

}  // namespace

KAL_PAGE_OBJECTS(Scene06, SCENE06_OBJECTS)

namespace {

// Indexes into kSheets, starting at 0, so the order here must match the order of the entries
// there.
enum Sheet { kRambutanSheet, kSalakSheet };

// The object list in the header refers to these constants by name, so renaming one here means
// changing its row there as well.
constexpr const char* kSuratiSound = "sfx/s6Surati";
constexpr const char* kKakakSuratiSound = "sfx/s6KakakSurati";
constexpr const char* kMonyetSound = "sfx/s6Monyet";
constexpr const char* kOrangDatangSound = "sfx/s6OrangDatang";
constexpr const char* kKelinciSound = "sfx/s6Kelinci";
constexpr const char* kSawiPutih = "sfx/s6SawiPutih";
constexpr const char* kTerongSound = "sfx/s6Terong";
constexpr const char* kLabuSound = "sfx/s6Labu";
constexpr const char* kKulbisSound = "sfx/s6Kulbis";
constexpr const char* kIbuBeliSayur = "sfx/s5IbuBeliSayur";
constexpr const char* kIkanSound = "sfx/s6Ikan";
constexpr const char* kIbuBeliNanas = "sfx/s5IbuBeliNanas";
constexpr const char* kRambutanSound = "sfx/s6Rambutan";
constexpr const char* kSalakSound = "sfx/s6Salak";

// Holds each of the fourteen sound constants above; one added there needs an entry here too.
constexpr const char* kEffects[] = {kSuratiSound,   kKakakSuratiSound, kMonyetSound, kOrangDatangSound,
                                    kKelinciSound,  kSawiPutih,        kTerongSound, kLabuSound,
                                    kKulbisSound,   kIbuBeliSayur,     kIkanSound,   kIbuBeliNanas,
                                    kRambutanSound, kSalakSound};

// Both sheets have two frames, which are the frames 0 and 1 that hopFruit asks for.
constexpr PageSheet kSheets[] = {
    {"gfx/Scene06/RambutanScene6.png", 2, {66, 44}},
    {"gfx/Scene06/SalakScene6.png", 2, {54, 42}},
};

// Named because several rows share the picture: five rows use the fish and two the cabbage.
constexpr const char* kFish = "Scene06/Ikan2Scene6.png";
constexpr const char* kCabbage = "Scene06/SawiPutihScene6.png";

// Used twice, as the start position in the picture table and as the spot playAnimMonyet puts the
// picture back on, so the two can't drift apart.
constexpr eng::Vec2 kMonkeyPlace{155, 599};
constexpr eng::Vec2 kDukuPlace{258, 629};

// Every anchor on this page keeps its picture in place.
constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
    // The fourth value is a sheet index. Real ones start at 0, so -1 means the picture comes from
    // its own file.
    return {image, position, anchor, -1, true};
}

// Row order matters: inserting or removing a row shifts the number of each row after it, and the
// Part values have to follow. For example, the rabbit is the 21st row, hence kRabbit = 21. The six
// fish (15 to 20), five Kulbis rows (23 to 27), Surati's five parts (44 to 48) and seven eggplants
// (49 to 55) must stay unbroken runs, because loops step through them. Rows with a null image take
// their picture from the sheet named in the last value.
constexpr PagePicture kPictures[] = {
    {"Scene06/BackgroundScene6.jpg", {512, 384}},
    {"Scene06/OrangDatang1Scene6.png", {422, 301}},
    {"Scene06/OrangDatang2Scene6.png", {455, 298}},
    {"Scene06/MunyetScene6.png", kMonkeyPlace},
    {"Scene06/BuahDukuScene6.png", kDukuPlace},
    {"Scene06/Background2Scene6.png", {512, 384}},
    anchored("Scene06/KakakSuratiBahuKiriScene6.png", {255, 436}, {0.2f, 0.8f}),
    {"Scene06/KakakSuratiBadanScene6.png", {259, 335}},
    anchored("Scene06/KakakSuratiBahuKananScene6.png", {244, 419}, {0.3f, 0.85f}),
    anchored("Scene06/KakakSuratiKepalaScene6.png", {240, 508}, {0.6f, 0.3f}),
    anchored("Scene06/KakakSuratiTanganKiriScene6.png", {324, 440}, {0.2f, 0.3f}),
    anchored("Scene06/KakakSuratiTanganKananScene6.png", {290, 421}, {0.1f, 0.2f}),
    {"Scene06/MejaIkanScene6.png", {869, 209}},
    {"Scene06/Foreground2urScene6.png", {238, 141}},
    {"Scene06/Ikan1Scene6.png", {805, 356}},
    {kFish, {903, 312}},
    {kFish, {862, 344}},
    {kFish, {824, 338}},
    {kFish, {847, 308}},
    {kFish, {867, 274}},
    {"Scene06/KelinciScene6.png", {683, 344}},
    {"Scene06/Ketimun1Scene6.png", {315, 26}},
    {"Scene06/Kulbis1Scene6.png", {344, 169}},
    {"Scene06/Kulbis2Scene6.png", {398, 166}},
    {"Scene06/Kulbis1Scene6.png", {349, 134}},
    {"Scene06/Kulbis2Scene6.png", {439, 133}},
    {"Scene06/Kulbis5Scene6.png", {410, 121}},
    {"Scene06/PembeliIkanBadanScene6.png", {768, 297}},
    {"Scene06/PembeliIkanKepalaScene6.png", {819, 504}},
    anchored("Scene06/PembeliIkanBahuScene6.png", {815, 402}, {0.25f, 0.8f}),
    anchored("Scene06/PembeliIkanTanganScene6.png", {841, 412}, {0.2f, 0.1f}),
    {"Scene06/PembeliNanasBadanScene6.png", {932, 268}},
    {"Scene06/PembeliNanasBuahScene6.png", {934, 297}},
    {"Scene06/PembeliNanasKepalaScene6.png", {942, 372}},
    anchored("Scene06/PembeliNanasTanganKananScene6.png", {895, 266}, {0.2f, 0.3f}),
    anchored("Scene06/PembeliNanasTanganKiriScene6.png", {963, 277}, {0.9f, 0.25f}),
    {"Scene06/BoxNanasScene6.png", {1012, 169}},
    {"Scene06/BoxRambutanScene6.png", {768, 91}},
    {nullptr, {768, 122}, {0.5f, 0.5f}, kRambutanSheet},
    {"Scene06/KeranjangSalakScene6.png", {900, 113}},
    {nullptr, {896, 186}, {0.5f, 0.5f}, kSalakSheet},
    {kCabbage, {77, 224}},
    {kCabbage, {116, 213}},
    anchored("Scene06/SuratiBahuKananScene6.png", {540, 459}, {0.9f, 0.9f}),
    {"Scene06/SuratiBadanScene6.png", {581, 371}},
    anchored("Scene06/SuratiBahuKiriScene6.png", {581, 451}, {0.75f, 0.9f}),
    anchored("Scene06/SuratiTanganKananScene6.png", {551, 445}, {0.2f, 0.25f}),
    anchored("Scene06/SuratiTanganKiriScene6.png", {540, 444}, {0.9f, 0.15f}),
    {"Scene06/Terung1Scene6.png", {113, 133}},
    {"Scene06/Terung3Scene6.png", {82, 123}},
    {"Scene06/Terung3Scene6.png", {132, 128}},
    {"Scene06/Terung5Scene6.png", {191, 104}},
    {"Scene06/Terung5Scene6.png", {136, 134}},
    {"Scene06/Terung5Scene6.png", {174, 124}},
    {"Scene06/Terung2Scene6.png", {139, 99}},
    {"Scene06/UlatScene6.png", {975, 746}},
    {"Scene06/ForegroundLabuScene6.png", {86, 61}},
    {"Scene06/ForegroundBuahScene6.png", {965, 52}},
};

// The line count must agree with the texts, clips and delays, which have four entries each,
// matched by position.
constexpr StoryPageData kPage{
    .number = 6,
    .track = "sfx/bs5,6",
    .lines = 4,
    .texts = {"Rupaksa membujuk Putri Surati agar membalas kematian ayah mereka berdua.",
              "Rupaksa berkata bahwa Raden Banterang ialah orang yang dulu membunuh ayah mereka.",
              "Putri Surati menolak, karena ia sangat mencintai suaminya dan tidak mau mencelakainya.",
              "Rupaksa pergi dengan marah dan mulai menyusun rencana jahat untuk Surati."},
    .clips = {"sfx/vid06a", "sfx/vid06b", "sfx/vid06c", "sfx/vid06d"},
    .delays = {5.7f, 6.2f, 6.6f, 6.6f},
    .sheets = kSheets,
    .pictures = kPictures,
    .objects = kObjects,
    .effects = kEffects,
    .otherSounds = {},
    .prev = {5},
    .next = {7},
};

using Member = void (Scene06::*)();

}  // namespace

// Takes kPage, so it has to stay below that constant and the tables kPage refers to.
KAL_PAGE_DEFINE(Scene06, SCENE06_OBJECTS, kPage)

void Scene06::playAnimSurati() {
    objectStarted(kSurati);
    // Right shoulder, body, left shoulder, right hand, left hand.
    for (int row = kSuratiRightShoulder; row <= kSuratiLeftHand; ++row) {
        // A fresh list for each part, since it is moved into that part's sequence at the end of
        // the pass.
        std::vector<eng::ActionPtr> steps;
        if (row == kSuratiRightShoulder) steps.push_back(call([this] { sSurati(); }));
        steps.push_back(PageMoves::hop(0.5, {12, 0}, 6));
        steps.push_back(delay(1.2));
        steps.push_back(PageMoves::hop(0.5, {-12, 0}, 6));
        // All five sequences last 0.5 + 1.2 + 0.5 = 2.2 seconds, so the figure moves as one piece.
        // The first part makes the sound call and the last one reports the end, so each happens
        // once per play.
        if (row == kSuratiLeftHand) steps.push_back(call([this] { bSuratiFinish(); }));
        part(row)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene06::playAnimKakakSurati() {
    objectStarted(kKakakSurati);
    // The shoulder and the left hand share their timing: wait 1.2, move 0.4, wait 1.2, move back
    // 0.4, 3.2 seconds in all. Change one and the hand comes away from the arm.
    part(kBrotherLeftShoulder)
        ->runAction(seq(
            {call([this] { sKakakSurati(); }), delay(1.2), rotateBy(0.4, -6), delay(1.2), rotateBy(0.4, 6)}));
    // The hand shifts by (8, 5) while it turns, to follow the shoulder's turn of -6 degrees.
    part(kBrotherLeftHand)
        ->runAction(seq({delay(1.2), spawn({moveBy(0.4, {8, 5}), rotateBy(0.4, 20)}), delay(1.2),
                         spawn({moveBy(0.4, {-8, -5}), rotateBy(0.4, -20)}),
                         call([this] { bKakakSuratiFinish(); })}));
    part(kBrotherRightHand)
        ->runAction(
            seq({rotateBy(0.4, 20), rotateBy(0.4, -20), rotateBy(0.4, 20), delay(2), rotateBy(0.4, -20)}));
}

void Scene06::playAnimMonyet() {
    objectStarted(kMonyet);
    // The hop carries the monkey from x = 155 to x = 1125. It then fades out, is put back at its
    // start while invisible, and fades in there.
    part(kMonkey)->runAction(seq({call([this] { sMonyet(); }), PageMoves::hop(2.5, {970, 0}, 60), delay(0.5),
                                  fadeOut(0.4), place(kMonkeyPlace), fadeIn(0.4)}));
    // The fruit starts 0.05 seconds after the monkey and makes that up with a fade of 0.35 instead
    // of 0.4, so both sequences last 3.8 seconds. The zero-length turn of -40 undoes the tilt
    // while the fruit can't be seen; without it each play would add another 40 degrees.
    part(kDuku)->runAction(seq({delay(0.05), spawn({PageMoves::hop(2.5, {970, 0}, 60), rotateBy(0.3, 40)}),
                                delay(0.5), fadeOut(0.35), rotateBy(0, -40), place(kDukuPlace), fadeIn(0.4),
                                call([this] { bMonyetFinish(); })}));
}

void Scene06::playAnimOrangDatang() {
    objectStarted(kOrangDatang);
    for (int row : {kNewcomer1, kNewcomer2}) {
        std::vector<eng::ActionPtr> steps;
        if (row == kNewcomer1) steps.push_back(call([this] { sOrangDatang(); }));
        // Three steps of 10 up and 5 down give 15, the next move brings it to 25, and the final
        // -25 returns to the start. Changing the step count or a distance means changing that last
        // move.
        for (int k = 0; k < 3; ++k) {
            steps.push_back(moveBy(0.6, {0, 10}));
            steps.push_back(moveBy(0.4, {0, -5}));
        }
        steps.push_back(moveBy(0.6, {0, 10}));
        steps.push_back(delay(1));
        steps.push_back(moveBy(0.4, {0, -25}));
        if (row == kNewcomer2) steps.push_back(call([this] { bOrangDatangFinish(); }));
        part(row)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene06::playAnimKelinci() {
    objectStarted(kKelinci);
    // Four hops out, the first one down a little, four back, the last one up.
    const eng::Vec2 hops[] = {{-30, -10}, {-30, 0}, {-30, 0}, {-30, 0}, {30, 0}, {30, 0}, {30, 0}, {30, 10}};
    std::vector<eng::ActionPtr> steps;
    for (std::size_t k = 0; k < std::size(hops); ++k) {
        // Turns the picture round before the fifth hop, the first one back. The flip after the
        // loop restores it for the next play.
        if (k == 4) steps.push_back(flipX(true));
        steps.push_back(PageMoves::hop(0.6, hops[k], 20));
        // Runs after each hop, so the sound call is made eight times in one play.
        steps.push_back(call([this] { sKelinci(); }));
        steps.push_back(delay(0.3));
    }
    steps.push_back(flipX(false));
    steps.push_back(call([this] { bKelinciFinish(); }));
    part(kRabbit)->runAction(eng::Sequence::create(std::move(steps)));
}

void Scene06::playAnimPembeliSawi() {
    objectStarted(kPembeliSawi);
    sPembeliSawi();
    part(kCabbage1)->runAction(seq({delay(0), PageMoves::rockingHop()}));
    // Starts 0.2 seconds behind the other cabbage with the same move, so it ends last and carries
    // the finish call.
    part(kCabbage2)->runAction(
        seq({delay(0.2), PageMoves::rockingHop(), call([this] { bPembeliSawiFinish(); })}));
}

void Scene06::playAnimTerong() {
    objectStarted(kTerong);
    // Seven rows, 49 to 55, each starting 0.1 seconds after the one before. The last starts at 0.6
    // and ends at 0.6 + 1.2 + 0.8 + 1.2 = 3.8 seconds, which is why k == 6 reports the end.
    for (int k = 0; k < 7; ++k) {
        std::vector<eng::ActionPtr> steps;
        if (k == 0) steps.push_back(call([this] { sTerong(); }));
        steps.push_back(delay(k * 0.1));
        steps.push_back(PageMoves::hop(1.2, {100, 100}, 50));
        steps.push_back(delay(0.8));
        // Second sound call, for the hop back; only the first eggplant makes it, so the seven
        // don't repeat it.
        if (k == 0) steps.push_back(call([this] { sTerong(); }));
        steps.push_back(PageMoves::hop(1.2, {-100, -100}, 50));
        if (k == 6) steps.push_back(call([this] { bTerongFinish(); }));
        part(kEggplant1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene06::playAnimLabu() {
    objectStarted(kLabu);
    sLabu();
    // A zero offset with a negative height makes the pumpkins dip by 20 and come back to the same
    // spot.
    part(kPumpkins)->runAction(seq({PageMoves::hop(0.6, {0, 0}, -20), call([this] { bLabuFinish(); })}));
}

void Scene06::playAnimKulbis() {
    sKulbis();
    objectStarted(kKulbis);
    for (int k = 0; k < 5; ++k) {
        // A full turn during a hop on the spot, so each piece lands exactly as it lay. The start
        // delays run from 0 to 0.4 seconds, and the piece with k == 4 ends last, at 1.4.
        std::vector<eng::ActionPtr> steps{delay(k * 0.1),
                                          spawn({rotateBy(1, 360), PageMoves::hop(1, {0, 0}, 60)})};
        if (k == 4) steps.push_back(call([this] { bKulbisFinish(); }));
        part(kKulbis1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene06::playAnimPembeliIkan() {
    objectStarted(kPembeliIkan);
    // Only the hand turns; the shoulder is a separate row and stays still.
    part(kFishBuyerHand)
        ->runAction(seq({call([this] { sPembeliIkan(); }), rotateBy(0.2, -20), delay(1), rotateBy(0.2, 20),
                         call([this] { bPembeliIkanFinish(); })}));
}

void Scene06::playAnimIkan() {
    sIkan();
    objectStarted(kIkan);
    // Covers rows 15 to 20, the first fish and the five that share a picture. Each wiggles for 0.8
    // seconds, and the last, delayed by 0.5, ends at 1.3 and reports for them all.
    for (int k = 0; k < 6; ++k) {
        std::vector<eng::ActionPtr> steps{delay(k * 0.1), rotateBy(0.2, 10), rotateBy(0.2, -10),
                                          rotateBy(0.2, 10), rotateBy(0.2, -10)};
        if (k == 5) steps.push_back(call([this] { bIkanFinish(); }));
        part(kFish1 + k)->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void Scene06::playAnimPembeliNanas() {
    objectStarted(kPembeliNanas);
    part(kPineappleBuyerLeftHand)
        ->runAction(seq({call([this] { sPembeliNanas(); }), rotateBy(0.2, 20), rotateBy(0.2, -20),
                         rotateBy(0.2, 20), rotateBy(0.2, -20), call([this] { bPembeliNanasFinish(); })}));
}

// Shared by the two fruits that have a sheet. The row and the sheet must belong together, as the
// frames are set on whatever part the row names. The sound and finish methods come in as member
// pointers, so one sequence serves both objects.
void Scene06::hopFruit(int object, int row, int sheet, Member sound, Member finish) {
    objectStarted(object);
    // Frame numbers start at 0: frame 1 appears after the hop and stays through the one-second
    // delay, then frame 0 is set again so that the next play begins with the first picture.
    part(row)->runAction(
        seq({callMember(sound), PageMoves::hop(1.2, {0, 0}, 60), frames({sheetFrame(sheet, 1)}, 0.2),
             delay(1), frames({sheetFrame(sheet, 0)}, 0.2), callMember(finish)}));
}

void Scene06::playAnimRambutan() {
    hopFruit(kRambutan, kRambutans, kRambutanSheet, &Scene06::sRambutan, &Scene06::bRambutanFinish);
}

void Scene06::playAnimSalak() {
    hopFruit(kSalak, kSalakFruit, kSalakSheet, &Scene06::sSalak, &Scene06::bSalakFinish);
}
