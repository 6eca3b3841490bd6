/*
 * Runs a pair-matching card game through five deals. init builds the screen and playOpening starts
 * the clock; a second later resetPlay shuffles the pictures, lays out the cards and has bukaSemua
 * show and hide them. Touches stay locked until the last card of that preview has closed.
 * onTouchBegan then turns two cards and locks again, and cekKartu closes them, keeps them, or goes
 * on to the next deal or the results. The waiting is done by actions, so the lock must hold while
 * they still read firstCard and secondCard.
 */
#include "games/SceneGameMemory.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/actions/Actions.h"
#include "engine/system/CRandom.h"
#include "frame/ScreenArt.h"
#include "games/GameRules.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

constexpr int kLastLevel = 5;
constexpr double kResultsTiles = 1.0;
// Seconds for one half of a turn, so a whole flip takes 0.4.
constexpr double kFlipHalf = 0.2;

// The runtime library's plain generator, through the engine's one facade.
int crand() { return std::abs(eng::CRandom::next()); }

}  // namespace

const std::array<SceneGameMemory::Level, 5>& SceneGameMemory::levels() {
    // Built on the first call and kept for the rest of the run, so a caller may hold a reference
    // to an entry. A card count must be even, since cards are dealt in pairs, and at most 18, the
    // size of places; a shorter list leaves the remaining places unread.
    static const std::array<Level, 5> kLevels{{
        {4, 1.0f, {{{387, 534}, {637, 534}, {387, 254}, {637, 254}}}},
        {6, 0.9f, {{{272, 554}, {512, 554}, {752, 554}, {272, 254}, {512, 254}, {752, 254}}}},
        {8,
         0.8f,
         {{{212, 554}, {412, 554}, {612, 554}, {812, 554}, {212, 254}, {412, 254}, {612, 254}, {812, 254}}}},
        {12,
         0.6f,
         {{{212, 590},
           {412, 590},
           {612, 590},
           {812, 590},
           {212, 399},
           {412, 399},
           {612, 399},
           {812, 399},
           {212, 208},
           {412, 208},
           {612, 208},
           {812, 208}}}},
        {18,
         0.6f,
         {{{137, 584},
           {287, 584},
           {437, 584},
           {587, 584},
           {737, 584},
           {887, 584},
           {137, 404},
           {287, 404},
           {437, 404},
           {587, 404},
           {737, 404},
           {887, 404},
           {137, 224},
           {287, 224},
           {437, 224},
           {587, 224},
           {737, 224},
           {887, 224}}}},
    }};
    return kLevels;
}

SceneGameMemory::~SceneGameMemory() = default;

eng::Scene::Ptr SceneGameMemory::scene() { return makeScene<SceneGameMemory>(); }

bool SceneGameMemory::init() {
    if (!Screen::init()) return false;
    for (std::size_t i = 0; i < pictureFiles.size(); ++i) pictureFiles[i] = kPictureFiles[i];

    background = ScreenArt::image(kBackground);
    background->setPosition(512, 384);
    makeFrame("00:00");
    timerLabel->setTag(2);
    scoreLabel->setTag(1);

    addChild(background, 0);
    addChild(panelTimer, 0);
    addChild(panelScore, 0);
    panelTimer->addChild(timerLabel, 0);
    panelScore->addChild(scoreLabel, 0);
    addChild(buttonMenu, 0);

    playOpening();
    listenForTouches();
    listenForKeys();
    // Set after playOpening but still in time: the first randomGambar waits behind the one-second
    // delay queued there.
    pictureCount = static_cast<int>(pictureFiles.size());
    return true;
}

void SceneGameMemory::playOpening() {
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kMusic, true);
    ScreenArt::sound(kTitleSound);
    elapsedSeconds = score = 0;
    level = dealLevel = 1;
    // Stays false through the opening second and the preview; the last card's bKartuFinish lifts
    // it.
    touchEnabled = false;
    using namespace eng::act;
    runAction(seq({delay(1.0), call([this] { resetPlay(); })}));
    schedule(
        "updateTimer", [this](float dt) { updateTimer(dt); }, 1.0f);
}

eng::Node::Ptr SceneGameMemory::card(int slot) const { return getChildByTag(kFirstCardTag + slot); }

void SceneGameMemory::resetPlay() {
    // dealLevel counts from 1, the table from 0.
    const Level& deal = levels()[static_cast<std::size_t>(dealLevel - 1)];
    // The order matters: randomPosisi needs cardCount and the fresh pictureOrder, and the flips in
    // bukaSemua return to cardScale.
    cardCount = deal.cards;
    randomGambar();
    randomPosisi();
    cardScale = deal.scale;
    // A copy: removing changes the list.
    const std::vector<eng::Node::Ptr> children = getChildren();
    for (const auto& child : children) {
        const int tag = child->getTag();
        // Tags 212 to 243 are cards, so the background, panels and menu survive the clearing. The
        // range covers all 32 slots because the previous deal may have had a different count.
        if (tag >= kFirstCardTag && tag < kFirstCardTag + kSlots) removeChild(child, true);
    }
    for (int i = 0; i < cardCount; ++i) {
        auto c = ScreenArt::image(kCardBack);
        c->setTag(kFirstCardTag + i);
        c->setPosition(deal.places[static_cast<std::size_t>(i)]);
        c->setScale(cardScale);
        addChild(c, 0);
        cardState[static_cast<std::size_t>(i)] = 0;
    }
    // A completed level leaves openCount at 2, which would make onTouchBegan ignore every touch of
    // the new deal.
    openCount = 0;
    bukaSemua();
}

void SceneGameMemory::randomGambar() {
    // Clearing to -1 is what lets the order change. With the last full shuffle still in place, any
    // draw but a slot's own old picture would count as a duplicate, and the same order would come
    // out again.
    pictureOrder.fill(-1);
    for (int i = 0; i < pictureCount; ++i) {
        // Draws again until the picture is new, giving a shuffle of 0 to 15 without repeats.
        do {
            pictureOrder[static_cast<std::size_t>(i)] = crand() % pictureCount;
        } while (isBeda(i));
    }
}

// True when another entry holds the same picture as entry i. Entries not drawn yet are -1 and
// cannot match a drawn value.
bool SceneGameMemory::isBeda(int i) const {
    for (int j = 0; j < static_cast<int>(pictureOrder.size()); ++j) {
        if (j != i &&
            pictureOrder[static_cast<std::size_t>(j)] == pictureOrder[static_cast<std::size_t>(i)]) {
            return true;
        }
    }
    return false;
}

void SceneGameMemory::randomPosisi() {
    for (int i = 0; i < cardCount; ++i) slotPicture[static_cast<std::size_t>(i)] = -1;
    // Draws until it hits an empty slot. It ends because it is called once for each slot of the
    // deal, so a free one is left at every call.
    auto freeSlot = [this] {
        int r = 0;
        do {
            r = crand() % cardCount;
        } while (slotPicture[static_cast<std::size_t>(r)] != -1);
        return static_cast<std::size_t>(r);
    };
    // The first cardCount / 2 pictures of the shuffle are used, each written twice: 18 cards take
    // 9 of the 16. Storing the first copy marks its slot as taken before the second slot is drawn.
    for (int i = 0; i < cardCount / 2; ++i) {
        const int picture = pictureOrder[static_cast<std::size_t>(i)];
        slotPicture[freeSlot()] = picture;
        slotPicture[freeSlot()] = picture;
    }
}

// Only the X scale goes to 0; Y stays at cardScale. faceChange runs at the midpoint, when the card
// has no width, so the swap is not seen.
eng::ActionPtr SceneGameMemory::flip(std::function<void()> faceChange) const {
    using namespace eng::act;
    return seq({scaleTo(kFlipHalf, 0, cardScale), call(std::move(faceChange)),
                scaleTo(kFlipHalf, cardScale, cardScale)});
}

void SceneGameMemory::bukaSemua() {
    touchEnabled = false;
    using namespace eng::act;
    for (int i = 0; i < cardCount; ++i) {
        auto c = card(i);
        eng::Node* raw = c.get();
        auto face = [this, raw] { pasangGambarWithParam(raw); };
        // The starts are spread over less than a second: with 4 cards they fall at 0, 0.25, 0.5
        // and 0.75. The cast keeps the division from giving 0 for every card. The same face step
        // serves both flips, since it toggles.
        std::vector<eng::ActionPtr> steps{delay(static_cast<double>(i) / cardCount), flip(face), delay(2.0),
                                          call([this] { sKartu(); }), flip(face)};
        // The last card starts last and so closes last. With 4 cards, touches open after 0.75 +
        // 0.4 + 2 + 0.4 + 0.2 = 3.75 seconds.
        if (i == cardCount - 1) {
            steps.push_back(delay(0.2));
            steps.push_back(call([this] { bKartuFinish(); }));
        }
        c->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void SceneGameMemory::pasangGambarWithParam(eng::Node* c) {
    // Works as a toggle: a card with children is showing its face, so it is stripped back to the
    // bare card back.
    if (!c->getChildren().empty()) {
        c->removeAllChildren(true);
        return;
    }
    const eng::Size size = c->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    auto face = ScreenArt::image(kCardFace);
    face->setPosition(centre);
    c->addChild(face);
    // The tag gives the slot, the slot its picture number, and that the file: tag 215 is slot 3,
    // shown with pictureFiles[slotPicture[3]].
    const int slot = c->getTag() - kFirstCardTag;
    auto picture = ScreenArt::picture(
        pictureFiles[static_cast<std::size_t>(slotPicture[static_cast<std::size_t>(slot)])]);
    picture->setPosition(centre);
    c->addChild(picture);
}

// Reads firstCard when the flip reaches its midpoint, not when it is queued, so the touch lock
// must last until then.
void SceneGameMemory::hapusGambar1() { card(firstCard)->removeAllChildren(true); }

void SceneGameMemory::hapusGambar2() { card(secondCard)->removeAllChildren(true); }

void SceneGameMemory::sKartu() { ScreenArt::sound(kCardSound); }

bool SceneGameMemory::onTouchBegan(const eng::Touch& touch) {
    if (!touchEnabled || openCount > 1) return true;
    const eng::Vec2 p = touch.getLocation();
    for (int i = 0; i < cardCount; ++i) {
        auto c = card(i);
        int& state = cardState[static_cast<std::size_t>(i)];
        // A state other than 0 rules out matched cards and a second tap on the card just opened,
        // which would otherwise pair with itself.
        if (!c || state != 0 || !c->getBoundingBox().contains(p)) continue;
        state = 1;
        eng::Node* raw = c.get();
        using namespace eng::act;
        // The first card leaves touches enabled, so the second may be tapped while the first is
        // still turning.
        if (openCount == 0) {
            firstCard = i;
            openCount = 1;
            c->runAction(
                seq({call([this] { sKartu(); }), flip([this, raw] { pasangGambarWithParam(raw); })}));
        } else {
            secondCard = i;
            touchEnabled = false;
            openCount = 2;
            // The judgement comes 0.7 seconds after the second tap, by which time the first card's
            // earlier flip is over as well.
            c->runAction(seq({call([this] { sKartu(); }), flip([this, raw] { pasangGambarWithParam(raw); }),
                              delay(0.3), call([this] { cekKartu(); })}));
        }
        break;
    }
    return true;
}

void SceneGameMemory::cekKartu() {
    const auto first = static_cast<std::size_t>(firstCard);
    const auto second = static_cast<std::size_t>(secondCard);
    using namespace eng::act;
    // Pictures are compared, not slots. On a mismatch the cards count as face-down at once, but
    // touches wait until the second card has turned back.
    if (slotPicture[first] != slotPicture[second]) {
        touchEnabled = false;
        openCount = 0;
        cardState[first] = cardState[second] = 0;
        ScreenArt::sound(kCardBackSound);
        card(firstCard)->runAction(seq({call([this] { sKartu(); }), flip([this] { hapusGambar1(); })}));
        card(secondCard)->runAction(seq({flip([this] { hapusGambar2(); }), call([this] {
                                             bKartuFinish();
                                         })}));
        return;
    }
    cardState[first] = cardState[second] = 2;
    if (!cekMenang()) {
        openCount = 0;
        sBenar();
        bKartuFinish();
        return;
    }
    // The pair that completes a level scores nothing.
    ScreenArt::sound(kStarSound);
    // The random number from 1 to 4 becomes an index from 0 to 3.
    ScreenArt::sound(kRightSounds[GlobalVar::getRandom(1, 4) - 1]);
    ++level;
    if (level > kLastLevel) {
        // Stops the clock first, so the closing time does not add to the seconds that decide the
        // stars.
        unschedule("updateTimer");
        // A Home press already bouncing keeps its way to the menu.
        if (leaving()) return;
        closeTarget = kToResults;
        afterClosing();
        return;
    }
    // Touches stay locked through this pause and the preview that follows.
    dealLevel = level;
    runAction(seq({delay(2.0), call([this] { resetPlay(); })}));
}

bool SceneGameMemory::cekMenang() const {
    for (int i = 0; i < cardCount; ++i) {
        if (cardState[static_cast<std::size_t>(i)] != 2) return false;
    }
    return true;
}

void SceneGameMemory::sBenar() {
    ScreenArt::sound(kStarSound);
    score += 10;
    scoreLabel->setString(GameRules::scoreText(score));
}

void SceneGameMemory::sSalah() {
    ScreenArt::sound(kWrongSound);
    // Takes two points but stops at zero.
    score = std::max(score - 2, 0);
    scoreLabel->setString(GameRules::scoreText(score));
}

void SceneGameMemory::pasangGambar(eng::Node*, const int* slot) {
    if (!slot) return;
    ENG_LOGD("SceneGameMemory", "%d", *slot);
    if (auto c = card(*slot)) pasangGambarWithParam(c.get());
}

bool SceneGameMemory::isTouches(const eng::Node::Ptr& sprite, eng::Vec2 point) {
    const eng::Size s = sprite->getContentSize();
    const float w = s.width * sprite->getScaleX();
    const float h = s.height * sprite->getScaleY();
    const eng::Vec2 c = sprite->getPosition();
    return point.x > c.x - w / 2 && point.x < c.x + w / 2 && point.y > c.y - h / 2 && point.y < c.y + h / 2;
}

eng::Vec2 SceneGameMemory::getTouchPoint(const eng::Touch& touch) { return touch.getLocation(); }

void SceneGameMemory::bKartuFinish() { touchEnabled = true; }

void SceneGameMemory::updateTimer(float) {
    ++elapsedSeconds;
    timerLabel->setString(GameRules::clockText(elapsedSeconds));
}

void SceneGameMemory::stopCallbacks() {
    for (int i = 0; i < kSlots; ++i) {
        // Slots without a card are skipped, so this works before the first deal and for deals
        // under 32 cards.
        if (auto c = card(i)) c->stopAllActions();
    }
}

void SceneGameMemory::afterClosing() {
    // score and elapsedSeconds are read when the callback runs, not when closeGame is called.
    closeGame(kResultsTiles, eng::TransitionCorner::TopRight,
              [this] { handOver(GameTable::kMemory, score, GameRules::memoryStars(elapsedSeconds)); });
}
