/*
 * Plays the card-matching game through simulated frames and touches and checks its deals, preview,
 * scoring and ways out. Tests open the scene with openGame(), move time on with until() and
 * advance(), and tap cards by slot, reading the game's own fields to learn which slots hold a
 * pair. Timed behaviour is pinned by looking just before and just after the expected moment. Card
 * states run 0 closed, 1 open, 2 matched. Taps turn nothing while touchEnabled is off, so a test
 * waits for it before its taps count.
 */
#include "games/SceneGameMemory.h"

#include <algorithm>
#include <functional>
#include <map>

#include "GameTest.h"
#include "games/GameRules.h"

namespace kaltest {
namespace {

class SceneGameMemoryTest : public GameTest {
protected:
    // Stores the scene in `game` and a shared pointer to it in `keep`, so its fields can still be
    // read once the director has moved on to another scene. Yields null when the scene did not
    // open, which each test asserts on first.
    SceneGameMemory* openGame() {
        game = openWith<SceneGameMemory>(&SceneGameMemory::scene);
        keep = game ? game->shared_from_this() : nullptr;
        return game;
    }
    // Looked up by tag at each call, not stored, because a re-deal replaces the card nodes.
    eng::Node::Ptr card(int slot) const { return game->getChildByTag(SceneGameMemory::kFirstCardTag + slot); }
    void tap(int slot) { touch(card(slot)->getPosition()); }
    // Steps frames until touches turn cards again; false when they never do.
    bool waitForTouches(double limit = 10.0) {
        for (double t = 0; t < limit; t += kFrame) {
            if (game->touchEnabled) return true;
            frame();
        }
        // The loop's last frame may have turned touches on, so the flag is read once more.
        return game->touchEnabled;
    }
    // The slots of each picture of the deal.
    std::map<int, std::vector<int>> pairs() const {
        std::map<int, std::vector<int>> out;
        for (int i = 0; i < game->cardCount; ++i)
            out[game->slotPicture[static_cast<std::size_t>(i)]].push_back(i);
        return out;
    }
    // Turns every pair of the deal; after each pair but the level's last,
    // waits for touches and runs `scored`.
    void matchAll(const std::function<void()>& scored = {}) {
        // A copy taken before the first tap: finishing a level moves the game on, and the loop
        // must keep to the slots of this deal.
        const auto deal = pairs();
        std::size_t left = deal.size();
        for (const auto& [picture, slots] : deal) {
            tap(slots[0]);
            frame();
            tap(slots[1]);
            // The last pair returns at once, leaving the caller to time the pause, the results or
            // a Home press itself.
            if (--left == 0) return;
            ASSERT_TRUE(waitForTouches());
            if (scored) scored();
        }
    }
    // Slot 0 and the first slot with another picture. {0, 0} would mean one picture everywhere;
    // level 1 deals two pairs, so slot 1 or 2 already differs.
    std::pair<int, int> mismatch() const {
        for (int i = 1; i < game->cardCount; ++i) {
            if (game->slotPicture[static_cast<std::size_t>(i)] != game->slotPicture[0]) return {0, i};
        }
        return {0, 0};
    }
    // Counts by tag range, so children of the layer that are not cards stay out.
    int cardsOnLayer() const {
        int n = 0;
        for (const auto& c : game->getChildren()) {
            n += c->getTag() >= SceneGameMemory::kFirstCardTag &&
                 c->getTag() < SceneGameMemory::kFirstCardTag + 32;
        }
        return n;
    }

    SceneGameMemory* game = nullptr;
    eng::Node::Ptr keep;
};

TEST_F(SceneGameMemoryTest, DealsFollowTheLevelTable) {
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"SceneGameTebakGambar"});
    for (unsigned seed : {1u, 2u, 12345u}) {
        eng::CRandom::seed(seed);
        // Level 5 before level 1: a re-deal removes the old cards.
        for (int level : {5, 1, 2, 3, 4, 5}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            const auto& row = SceneGameMemory::levels()[static_cast<std::size_t>(level - 1)];
            game->dealLevel = level;
            game->resetPlay();
            ASSERT_EQ(game->cardCount, row.cards);
            EXPECT_EQ(cardsOnLayer(), row.cards);
            // Sorted, the 16 entries must read 0 to 15: the shuffle neither loses nor doubles a
            // picture. Only the first cards / 2 entries are dealt; with 4 cards that is the first
            // two, each on two slots.
            auto order = game->pictureOrder;
            std::sort(order.begin(), order.end());
            for (int k = 0; k < 16; ++k) EXPECT_EQ(order[static_cast<std::size_t>(k)], k);
            const auto used = pairs();
            EXPECT_EQ(used.size(), static_cast<std::size_t>(row.cards / 2));
            for (const auto& [picture, slots] : used) EXPECT_EQ(slots.size(), 2u) << "picture " << picture;
            for (int i = 0; i < row.cards / 2; ++i)
                EXPECT_EQ(used.count(game->pictureOrder[static_cast<std::size_t>(i)]), 1u);
            for (int i = 0; i < row.cards; ++i) {
                const auto c = card(i);
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->getPosition().x, row.places[static_cast<std::size_t>(i)].x);
                EXPECT_EQ(c->getPosition().y, row.places[static_cast<std::size_t>(i)].y);
                EXPECT_FLOAT_EQ(c->getScale(), row.scale);
                EXPECT_EQ(game->cardState[static_cast<std::size_t>(i)], 0);
            }
        }
    }
}

TEST_F(SceneGameMemoryTest, PreviewShowsEveryCardAndKeepsTouchesOff) {
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(game->timerLabel->getString(), "00:00");
    until(1.1);
    EXPECT_EQ(game->timerLabel->getString(), "00:01");
    EXPECT_EQ(cardsOnLayer(), 4);
    until(2.5);  // every card open
    // An open card has two child nodes and a closed one none, which tells them apart here.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card(i)->getChildren().size(), 2u);
    // Touches come back 0.2 s after the last card closed: 1 + 3/4 + 3.0 s.
    until(4.7);
    tap(0);
    frame();
    EXPECT_EQ(game->cardState[0], 0);
    EXPECT_FALSE(game->touchEnabled);
    until(4.8);
    EXPECT_TRUE(game->touchEnabled);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(card(i)->getChildren().empty());
    // Each card sounds as it starts closing.
    const auto open = soundTimes("sfx/kartu_open");
    ASSERT_EQ(open.size(), 4u);
    // Card 0 starts closing at 1.0 + 0 + 2.4 = 3.4 s, card 3 at 4.15 s, before touches return at
    // 4.75 s.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(open[static_cast<std::size_t>(i)], 1.0 + i / 4.0 + 2.4, kTolerance);
    tap(0);
    EXPECT_EQ(game->cardState[0], 1);
    EXPECT_EQ(game->openCount, 1);
}

TEST_F(SceneGameMemoryTest, FullGameThroughFiveLevels) {
    ASSERT_NE(openGame(), nullptr);
    until(1.0);
    int scored = 0;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(waitForTouches());
        EXPECT_EQ(game->level, level);
        // The callback is skipped for a level's last pair, so that pair must add no points before
        // the next level. Level 1 has two pairs: the first makes 10, the second ends the level,
        // and the first pair of level 2 must read 20.
        matchAll([&] { EXPECT_EQ(game->score, 10 * ++scored); });
        if (level < 5) {
            // Nothing answers during the pause after a level.
            advance(1.0);
            // The level number has already moved on while the old cards still lie there matched,
            // hence state 2 below.
            EXPECT_EQ(game->level, level + 1);
            const auto sounded = soundTimes("sfx/kartu_open").size();
            tap(0);
            frame();
            EXPECT_EQ(soundTimes("sfx/kartu_open").size(), sounded);
            EXPECT_EQ(game->cardState[0], 2);
        }
    }
    advance(0.8);
    EXPECT_EQ(game->score, 190);
    EXPECT_EQ(game->scoreLabel->getString(), "0190");
    EXPECT_EQ(GlobalVar::resultsType, 1);
    EXPECT_EQ(GlobalVar::resultsGame, 3);
    EXPECT_EQ(GlobalVar::resultsScore, 190);
    EXPECT_EQ(GlobalVar::resultsStar, GameRules::memoryStars(game->elapsedSeconds));
    EXPECT_NEAR(game->elapsedSeconds, since(), 1.0);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 1.00 TopRight"});
    // The results sound comes after every effect was stopped.
    const auto& calls = sound->calls();
    ASSERT_FALSE(calls.empty());
    // Searched from the back for the last stopAllEffects. On a reverse iterator, last - 1 is the
    // call made right after it.
    auto last =
        std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.name == "stopAllEffects"; });
    ASSERT_NE(last, calls.rend());
    EXPECT_TRUE(endsWith((last - 1)->path, "sfx/timering.ogg"));
    EXPECT_FALSE(game->isScheduled("updateTimer"));
    advance(2.0);
    EXPECT_EQ(leaves().size(), 1u);
}

TEST_F(SceneGameMemoryTest, MismatchClosesBothAndTouchesReturnAfterPointFourSeconds) {
    ASSERT_NE(openGame(), nullptr);
    until(4.8);
    ASSERT_TRUE(game->touchEnabled);
    const auto [a, b] = mismatch();
    tap(a);
    frame();
    // Drops the first card's sound, so the times read below belong to the second tap and what
    // follows.
    sound->clearCalls();
    const double second = since();
    tap(b);
    EXPECT_FALSE(game->touchEnabled);
    until(second + 0.75);  // judged at 0.7 s
    const auto back = soundTimes("sfx/kartu_back");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0], second + 0.7, kTolerance);
    // Touches return at 0.7 + 0.4 = 1.1 s after the second tap; the two looks at 1.05 and 1.15 s
    // bracket that.
    until(second + 1.05);
    EXPECT_FALSE(game->touchEnabled);
    until(second + 1.15);
    EXPECT_TRUE(game->touchEnabled);
    EXPECT_EQ(game->cardState[static_cast<std::size_t>(a)], 0);
    EXPECT_EQ(game->cardState[static_cast<std::size_t>(b)], 0);
    EXPECT_TRUE(card(a)->getChildren().empty());
    EXPECT_TRUE(card(b)->getChildren().empty());
    EXPECT_EQ(game->score, 0);
}

TEST_F(SceneGameMemoryTest, ThirdTapOpenCardAndMatchedCardDoNothing) {
    ASSERT_NE(openGame(), nullptr);
    // Level 2: three pairs, so a scored pair does not end the level.
    game->stopAllActions();
    // The opening's actions are stopped first so that they cannot run on into this deal.
    game->dealLevel = 2;
    game->resetPlay();
    ASSERT_TRUE(waitForTouches());
    const auto deal = pairs();
    const auto& matched = deal.begin()->second;
    tap(matched[0]);
    tap(matched[0]);  // the card already open in this turn
    EXPECT_EQ(game->openCount, 1);
    tap(matched[1]);
    std::vector<int> others;
    for (int i = 0; i < game->cardCount; ++i) {
        if (i != matched[0] && i != matched[1]) others.push_back(i);
    }
    // Two cards are open and not yet judged, so this one must stay closed.
    tap(others[0]);  // a third card
    EXPECT_EQ(game->cardState[static_cast<std::size_t>(others[0])], 0);
    ASSERT_TRUE(waitForTouches());
    EXPECT_EQ(game->score, 10);
    tap(matched[0]);  // matched
    EXPECT_EQ(game->openCount, 0);
    EXPECT_EQ(game->cardState[static_cast<std::size_t>(matched[0])], 2);
    touch({1000, 20});  // no card there
    EXPECT_EQ(game->openCount, 0);
}

TEST_F(SceneGameMemoryTest, LeavesOnce) {
    // Home twice, then the back key: one bounce, one fade to the menu.
    ASSERT_NE(openGame(), nullptr);
    until(2.0);
    press(game->homeButton);
    until(2.2);
    press(game->homeButton);
    pressBack();
    // Each press clicks, though only the first one starts the way out.
    EXPECT_EQ(soundTimes("sfx/touch").size(), 3u);
    until(2.45);
    EXPECT_TRUE(leaves().empty());
    until(2.55);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    EXPECT_FALSE(game->isScheduled("updateTimer"));
    // Card 0 would have started closing at 3.4 s, inside the fade, so the clock runs past that
    // before the card sounds are read.
    until(5.0);
    EXPECT_EQ(leaves().size(), 1u);
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    // The preview under way stops with the game: no card sound in the fade.
    for (const double t : soundTimes("sfx/kartu_open")) EXPECT_LT(t, 2.5);

    // Home just before the last judgement: the press keeps its way to the menu.
    restart();
    ASSERT_NE(openGame(), nullptr);
    game->stopAllActions();
    game->level = game->dealLevel = 5;
    game->resetPlay();
    ASSERT_TRUE(waitForTouches());
    matchAll();
    advance(0.5);  // judged at 0.7 s
    press(game->homeButton);
    advance(0.25);
    // The judgement at 0.7 s falls between the press at 0.5 s and the end of its bounce at 1.0 s.
    // Level 6 shows that the last pair was counted, yet no results may follow.
    EXPECT_EQ(game->level, 6);
    EXPECT_FALSE(game->isScheduled("updateTimer"));
    advance(1.5);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    EXPECT_EQ(GlobalVar::resultsGame, 0);
}

}  // namespace
}  // namespace kaltest
