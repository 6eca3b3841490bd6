/*
 * Plays the sticker game by dragging stickers from four columns onto their places, and checks the
 * deal, the hit test, refills, star rating and ways out. A fixed clock makes the deal repeatable,
 * so tests may predict which sticker comes next from dealOrder. A right drop sets the tags of
 * sticker and place to -1 and hides the sticker; a wrong one sends it sliding back to its column.
 * The helpers rest on those tags and on visibility to find what is still playable. dropCount
 * starts at -1, so it reads one less than the drops made.
 */
#include "games/SceneGameSticker.h"

#include <algorithm>
#include <cmath>

#include "GameTest.h"
#include "engine/core/ParticleFlower.h"

namespace kaltest {
namespace {

constexpr int kN = SceneGameSticker::kStickers;

class SceneGameStickerTest : public GameTest {
protected:
    // A fatal failure in the base set-up returns only from that method, hence the check here. The
    // clock is fixed after it because GameTest::SetUp() resets CRandom.
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        fixClock(42);
    }
    // The deal follows the second this source reports. restart() leaves CRandom alone, so the rows
    // of a table share one deal.
    static void fixClock(std::time_t t) {
        eng::CRandom::setTimeSource([t] { return t; });
    }
    // `keep` shares ownership of the scene, so `game` stays readable after the change to the menu
    // or the results.
    SceneGameSticker* openGame() {
        game = openWith<SceneGameSticker>(&SceneGameSticker::scene);
        keep = game ? game->shared_from_this() : nullptr;
        return game;
    }
    const eng::Sprite::Ptr& sticker(int i) const { return game->stickers[static_cast<std::size_t>(i)]; }
    const eng::Sprite::Ptr& target(int i) const { return game->targets[static_cast<std::size_t>(i)]; }
    // Columns are numbered 1 to 4 here and stored from 0.
    const eng::Sprite::Ptr& column(int c) const { return game->columns[static_cast<std::size_t>(c - 1)]; }
    // The stickers waiting in the columns, in index order.
    std::vector<int> waiting() const {
        std::vector<int> out;
        for (int i = 0; i < kN; ++i) {
            // Undealt stickers are invisible and placed ones carry tag -1, so both tests together
            // leave the ones in play, a sticker in mid-slide included.
            if (sticker(i)->isVisible() && sticker(i)->getTag() != -1) out.push_back(i);
        }
        return out;
    }
    // Goes by the sticker's present position, so it answers 0 while the sticker is dragged or
    // slides outside the columns. Ask before a wrong drop, not after.
    int columnOf(int i) const {
        for (int c = 1; c <= 4; ++c) {
            if (column(c)->getBoundingBox().contains(sticker(i)->getPosition())) return c;
        }
        return 0;
    }
    // Only begins the touch; the caller has to move and end it with the same id.
    void grab(int i, eng::Vec2 offset = {}, int id = 1) {
        events().touchBegan(id, sticker(i)->getPosition() + offset);
    }
    // Grabs sticker i `offset` from its centre and lets go with its centre at `centre`.
    void drag(int i, eng::Vec2 centre, eng::Vec2 offset = {}, int id = 1) {
        // The same offset goes into the start and the end of the touch. As the sticker keeps its
        // distance to the finger, its centre lands on `centre` whatever the offset.
        grab(i, offset, id);
        frame();
        events().touchMoved(id, centre + offset);
        frame();
        events().touchEnded(id, centre + offset);
        frame();
    }
    void dropRight(int i) { drag(i, target(i)->getPosition()); }
    // kNowhere lies off the screen, clear of the places, so the drop counts as wrong.
    void dropWrong(int i) { drag(i, kNowhere); }
    std::vector<eng::ParticleSystem*> sparkles() const {
        std::vector<eng::ParticleSystem*> out;
        for (const auto& c : game->getChildren()) {
            // Emitters are recognised by type among the layer's direct children; a spent one
            // leaves the layer and so drops out of this list.
            if (auto p = dynamic_cast<eng::ParticleSystem*>(c.get())) out.push_back(p);
        }
        return out;
    }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    static constexpr eng::Vec2 kNowhere{-400, -400};
    SceneGameSticker* game = nullptr;
    // Without this the raw `game` pointer could dangle once the director lets go of the scene.
    eng::Node::Ptr keep;
};

TEST_F(SceneGameStickerTest, FixedClockGivesFixedDealWithTheFirstFourInTheColumns) {
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"SceneGameSticker"});
    const auto deal = game->dealOrder;
    auto sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kN; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    for (int k = 0; k < kN; ++k) {
        const int i = deal[static_cast<std::size_t>(k)];
        SCOPED_TRACE("deal " + std::to_string(k));
        // The first four of the deal are shown, one to a column in order; the others wait hidden
        // at their fitted scale.
        EXPECT_EQ(sticker(i)->isVisible(), k < 4);
        if (k < 4) {
            EXPECT_EQ(sticker(i)->getPosition(), column(k + 1)->getPosition());
        }
        // 136 x 136 pictures fit a 180 x 180 column at 1.25; the 200 x 136 one at 0.85.
        EXPECT_FLOAT_EQ(sticker(i)->getScale(), i == 6 ? 0.85f : 1.25f);
        EXPECT_EQ(sticker(i)->getTag(), i);
    }
    // No drop yet is -1, the last dealt position is 3 (the fourth sticker), and -1 means that
    // nothing is dragged.
    EXPECT_EQ(game->dropCount, -1);
    EXPECT_EQ(game->dealtIndex, 3);
    EXPECT_EQ(game->dragIndex, -1);
    EXPECT_EQ(soundTimes("sfx/title_bermain_stiker"), std::vector<double>{0});
    EXPECT_EQ(soundTimes("sfx/photo"), std::vector<double>{0});

    // The generator's state before the opening does not matter: the same second, the same deal.
    restart();
    eng::CRandom::seed(999);
    for (int n = 0; n < 17; ++n) eng::CRandom::next();
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(game->dealOrder, deal);
    restart();
    fixClock(43);
    ASSERT_NE(openGame(), nullptr);
    EXPECT_NE(game->dealOrder, deal);
}

TEST_F(SceneGameStickerTest, DropIsRightOnlyOnItsOwnPlace) {
    struct Row {
        const char* name;
        int placed;  // which place the centre aims at: -1 its own, -2 a foreign one far off, -3 its column
        eng::Vec2 shift;
        bool right;
    };
    // Sticker boxes 170 x 170 (half 85), places 136 x 136 (half 68).
    const Row rows[] = {
        {"centre on its place", -1, {0, 0}, true},
        {"one point of overlap", -1, {85 + 68 - 1, 0}, true},
        {"edges touching", -1, {0, -(85 + 68)}, true},
        {"corner touching", -1, {85 + 68, 85 + 68}, true},
        {"one point apart", -1, {85 + 68 + 1, 0}, false},
        {"a foreign place only", -2, {0, 0}, false},
        {"back onto its column", -3, {0, 0}, false},
        {"off-screen", 0, {-600, -600}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        ASSERT_NE(openGame(), nullptr);
        sound->clearCalls();
        // A square one from column 1.
        int i = game->dealOrder[0] == 6 ? game->dealOrder[1] : game->dealOrder[0];
        const eng::Vec2 home = sticker(i)->getPosition();
        // Row code 0 keeps the shift as an absolute point; the others replace it below.
        eng::Vec2 aim = row.shift;
        if (row.placed == -1) aim = target(i)->getPosition() + row.shift;
        if (row.placed == -3) aim = home;
        if (row.placed == -2) {
            for (int j = 0; j < kN; ++j) {
                const eng::Vec2 d = target(j)->getPosition() - target(i)->getPosition();
                // More than 200 points apart on one axis is beyond the 153 at which boxes still
                // touch, so the aim cannot also hit the sticker's own place.
                if (j != i && j != 6 && (std::abs(d.x) > 200 || std::abs(d.y) > 200)) {
                    aim = target(j)->getPosition();
                    break;
                }
            }
        }
        const double t0 = since();
        // Grabbed off-centre: the grabbed point stays under the finger.
        grab(i, {30, -20});
        frame();
        events().touchMoved(1, aim + eng::Vec2{30, -20});
        // The finger is at aim + (30, -20), the same offset as at the grab, so the centre must be
        // exactly at the aim.
        EXPECT_EQ(sticker(i)->getPosition(), aim);
        events().touchEnded(1, aim + eng::Vec2{30, -20});
        // Right or wrong, the first drop takes the count from -1 to 0.
        EXPECT_EQ(game->dropCount, 0);
        EXPECT_FALSE(game->dragging);
        EXPECT_EQ(game->dragIndex, -1);
        if (row.right) {
            EXPECT_FALSE(sticker(i)->isVisible());
            EXPECT_EQ(sticker(i)->getTag(), -1);
            EXPECT_EQ(target(i)->getOpacity(), 255);
            EXPECT_EQ(target(i)->getTag(), -1);
            // The star sound comes first, then the sticker's own; the opening's sounds were
            // cleared before the drag.
            ASSERT_EQ(effects().size(), 2u);
            EXPECT_TRUE(endsWith(effects()[0].path, "sfx/star.ogg"));
            EXPECT_TRUE(endsWith(effects()[1].path, game->soundNames[static_cast<std::size_t>(i)] + ".ogg"));
            const auto s = sparkles();
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0]->getLocalZOrder(), 1);
            EXPECT_EQ(s[0]->getPosition(), target(i)->getPosition());
            EXPECT_EQ(s[0]->getTotalParticles(), 250);
            EXPECT_NE(s[0]->getTexture(), nullptr);
            // Column 1 is refilled at once with the fifth of the deal.
            const int next = game->dealOrder[4];
            EXPECT_TRUE(sticker(next)->isVisible());
            EXPECT_EQ(sticker(next)->getPosition(), home);
            until(t0 + 2.5);
            EXPECT_TRUE(sparkles().empty());
        } else {
            ASSERT_EQ(effects().size(), 1u);
            EXPECT_TRUE(endsWith(effects()[0].path, "sfx/wrong.ogg"));
            EXPECT_EQ(target(i)->getTag(), i);
            EXPECT_TRUE(sparkles().empty());
            // A wrong drop deals nothing new.
            EXPECT_EQ(game->dealtIndex, 3);
            advance(0.25);
            // Dropped on its own column, the sticker has no way to go, so only the other rows can
            // be seen in mid-slide. The slide takes half a second: under way at 0.25 s, finished
            // by 0.52 s.
            if (aim != home) {
                EXPECT_NE(sticker(i)->getPosition(), home);
            }
            advance(0.27);
            EXPECT_EQ(sticker(i)->getPosition(), home);
        }
    }
}

TEST_F(SceneGameStickerTest, FullGamesGiveStarsByWrongDrops) {
    // Wrong drops against stars, with rows on both sides of each limit: 1 and 2, 3 and 4, 8 and 9,
    // 17 and 18, 45 and 46.
    const std::pair<int, int> rows[] = {{0, 5}, {1, 5},  {2, 4},  {3, 4},  {4, 3}, {8, 3},
                                        {9, 2}, {17, 2}, {18, 1}, {45, 1}, {46, 0}};
    for (const auto& [wrong, stars] : rows) {
        SCOPED_TRACE(std::to_string(wrong) + " wrong drops");
        restart();
        // Clears the results of the row before, so the checks at the end read what this game
        // handed over.
        GlobalVar::resetForTests();
        ASSERT_NE(openGame(), nullptr);
        sound->clearCalls();
        int missed = 0;
        for (int r = 1; r <= kN; ++r) {
            const std::vector<int> now = waiting();
            ASSERT_FALSE(now.empty());
            const int i = now.front();
            // Read while the sticker still rests in its column; after a miss it may be anywhere on
            // its way back.
            const int col = columnOf(i);
            ASSERT_NE(col, 0);
            // Misses spread over the stickers; each next grab catches it mid-slide.
            for (int m = 0; m < wrong / kN + (r <= wrong % kN ? 1 : 0); ++m, ++missed) dropWrong(i);
            dropRight(i);
            // Four stickers are dealt at the opening and seven remain, so right drops 1 to 7
            // refill: drop 1 brings dealOrder[4], drop 7 the last one, dealOrder[10].
            if (r <= 7) {
                const int next = game->dealOrder[static_cast<std::size_t>(3 + r)];
                EXPECT_TRUE(sticker(next)->isVisible()) << "refill after right drop " << r;
                EXPECT_EQ(sticker(next)->getPosition(), column(col)->getPosition());
                advance(0.2);
                // A refill pops in: 0.2 above its fitted scale after 0.2 s, back at that scale by
                // 0.55 s.
                EXPECT_NEAR(sticker(next)->getScale(), game->fittedScale(next) + 0.2f, 0.02f);
                advance(0.35);
                EXPECT_FLOAT_EQ(sticker(next)->getScale(), game->fittedScale(next));
            } else {
                EXPECT_EQ(static_cast<int>(waiting().size()), kN - r) << "no refill after right drop " << r;
                // Leaves before time moves on, because the closing delay is measured from this
                // last drop.
                if (r == kN) break;
                advance(0.55);
                // With nothing left to deal, the emptied column shrinks away.
                EXPECT_EQ(column(col)->getScale(), 0.0f);
            }
        }
        EXPECT_EQ(missed, wrong);
        EXPECT_TRUE(waiting().empty());
        // The results come about 1.5 s after the last drop: no change yet at 1.45 s, one at 1.55
        // s.
        advance(1.45);
        EXPECT_TRUE(changes.empty());
        // The last shrink lands on exactly 0: that is what the end test asks.
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(column(c)->getScale(), 0.0f);
        advance(0.1);
        EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 1.00 TopRight"});
        // Eleven right drops plus the wrong ones, less one for the start at -1: a faultless game
        // ends at 10.
        EXPECT_EQ(game->dropCount, 11 + wrong - 1);
        EXPECT_EQ(GlobalVar::resultsType, 0);
        EXPECT_EQ(GlobalVar::resultsGame, 2);
        EXPECT_EQ(GlobalVar::resultsScore, 100);
        EXPECT_EQ(GlobalVar::resultsStar, stars);
        EXPECT_EQ(soundTimes("sfx/timering").size(), 1u);
        EXPECT_EQ(soundTimes("sfx/wrong").size(), static_cast<std::size_t>(wrong));
    }
}

TEST_F(SceneGameStickerTest, StickerCaughtMidSlideOutsideTheColumnsStillEndsTheGame) {
    ASSERT_NE(openGame(), nullptr);
    for (int r = 1; r <= kN; ++r) {
        const int i = waiting().front();
        // Taken from the game's own record, since the sticker will be away from its column when it
        // is dropped for good.
        const int col = game->stickerColumn[static_cast<std::size_t>(i)];
        // Another sticker's drag first, from another column, so a touch-point
        // column would be the wrong one.
        const std::vector<int> now = waiting();
        // The last sticker has no other to go first, so the final round skips this.
        if (now.size() > 1) dropWrong(now.back());
        dropWrong(i);
        // 0.2 s into the half-second slide the sticker is between the drop point and its column;
        // the assertion on columnOf() makes sure of it.
        advance(0.2);
        const eng::Vec2 caught = sticker(i)->getPosition();
        ASSERT_EQ(columnOf(i), 0) << "right drop " << r;
        grab(i);
        // Long enough for the old slide to have finished, had the grab not stopped it.
        advance(0.5);
        // The slide stopped when it was caught.
        EXPECT_EQ(sticker(i)->getPosition(), caught);
        events().touchMoved(1, target(i)->getPosition());
        events().touchEnded(1, target(i)->getPosition());
        ASSERT_EQ(target(i)->getTag(), -1);
        if (r <= 7) {
            // The refill must go to the column the sticker was dealt to, although it was caught
            // outside of it.
            EXPECT_EQ(sticker(game->dealOrder[static_cast<std::size_t>(3 + r)])->getPosition(),
                      column(col)->getPosition());
        }
        advance(0.6);
    }
    advance(1.0);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 1.00 TopRight"});
}

TEST_F(SceneGameStickerTest, HelpFlashesTheFreePlacesOnly) {
    ASSERT_NE(openGame(), nullptr);
    // The opening's flash.
    for (int j = 0; j < kN; ++j) EXPECT_EQ(target(j)->getOpacity(), 150);
    // The flash fades from 150 to 0 in 2.5 s, so half of it, 75, is left at 1.25 s.
    advance(1.25);
    EXPECT_NEAR(target(0)->getOpacity(), 75, 2);
    advance(1.3);
    for (int j = 0; j < kN; ++j) EXPECT_EQ(target(j)->getOpacity(), 0);

    // A placed sticker's place stays at 255, and the flash must leave it so.
    const int placed = waiting().front();
    dropRight(placed);
    sound->clearCalls();
    const double t0 = since();
    press(game->helpButton);
    EXPECT_EQ(soundTimes("sfx/photo"), std::vector<double>{t0});
    // The help button answers with the photo sound in place of the usual click.
    EXPECT_TRUE(soundTimes("sfx/touch").empty());
    advance(1.0);
    press(game->helpButton);  // again: the flash starts over
    // One second in, the first flash would be down to about 90. Back at 150 shows a restart, and
    // the 2.55 s below count from this second press.
    for (int j = 0; j < kN; ++j) EXPECT_EQ(target(j)->getOpacity(), j == placed ? 255 : 150);
    advance(2.55);
    for (int j = 0; j < kN; ++j) EXPECT_EQ(target(j)->getOpacity(), j == placed ? 255 : 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SceneGameStickerTest, CancelledDragSlidesBackUncounted) {
    ASSERT_NE(openGame(), nullptr);
    const int i = waiting().front();
    const eng::Vec2 home = sticker(i)->getPosition();
    sound->clearCalls();
    grab(i);
    frame();
    events().touchMoved(1, target(i)->getPosition());
    // Cancelled right over its own place: the touch did not end there, so nothing is placed.
    events().cancelAllTouches();
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(game->dragIndex, -1);
    // Unlike a wrong drop, a cancelled drag leaves the count alone, though it plays the same sound
    // and slides the same way.
    EXPECT_EQ(game->dropCount, -1);
    EXPECT_EQ(target(i)->getTag(), i);
    EXPECT_EQ(soundTimes("sfx/wrong").size(), 1u);
    advance(0.52);
    EXPECT_EQ(sticker(i)->getPosition(), home);
    // Playable again.
    dropRight(i);
    EXPECT_EQ(target(i)->getTag(), -1);
    EXPECT_EQ(game->dropCount, 0);
}

TEST_F(SceneGameStickerTest, SecondFingerNeitherMovesNorDrops) {
    ASSERT_NE(openGame(), nullptr);
    // A touch on no sticker is taken and does nothing.
    sound->clearCalls();
    events().touchBegan(1, {512, 60});
    events().touchEnded(1, {512, 60});
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(game->dropCount, -1);
    EXPECT_TRUE(effects().empty());
    const std::vector<int> now = waiting();
    const int i = now[0];
    const int other = now[1];
    const eng::Vec2 start = sticker(i)->getPosition();
    grab(i, {}, 1);
    // While finger 1 holds a sticker, finger 2 can neither take another nor move or release the
    // held one.
    grab(other, {}, 2);
    frame();
    events().touchMoved(2, target(i)->getPosition());
    EXPECT_EQ(sticker(i)->getPosition(), start);
    // Had this counted, sticker i would have been judged where finger 1 still holds it.
    events().touchEnded(2, target(i)->getPosition());
    EXPECT_TRUE(game->dragging);
    EXPECT_EQ(game->dragIndex, i);
    EXPECT_EQ(game->dropCount, -1);
    events().touchMoved(1, target(i)->getPosition());
    events().touchEnded(1, target(i)->getPosition());
    EXPECT_EQ(target(i)->getTag(), -1);
    EXPECT_EQ(target(other)->getTag(), other);
    EXPECT_EQ(game->dropCount, 0);
}

TEST_F(SceneGameStickerTest, BackKeyBouncesHomeToTheMenuWithoutResult) {
    ASSERT_NE(openGame(), nullptr);
    // One sticker placed, so the game is under way: leaving now must still hand over no result.
    dropRight(waiting().front());
    sound->clearCalls();
    pressBack();
    pressBack();
    EXPECT_EQ(soundTimes("sfx/touch").size(), 2u);
    advance(0.45);
    EXPECT_TRUE(changes.empty());
    // The bounce lasts about half a second and the change follows it, between 0.45 and 0.55 s
    // after the first press.
    advance(0.1);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    EXPECT_TRUE(soundTimes("sfx/timering").empty());
    advance(1.5);
    EXPECT_EQ(leaves().size(), 1u);
}

TEST_F(SceneGameStickerTest, HomeAroundTheEndLeavesOnce) {
    // Home bouncing as the last column empties keeps its way to the menu; Home
    // once the results are on their way only clicks.
    for (const bool homeFirst : {true, false}) {
        SCOPED_TRACE(homeFirst ? "home before the end" : "home after the end");
        restart();
        GlobalVar::resetForTests();
        ASSERT_NE(openGame(), nullptr);
        // No wait between the drops: stickers can be grabbed while they still pop in.
        for (int r = 1; r < kN; ++r) dropRight(waiting().front());
        const int last = waiting().front();
        if (homeFirst) {
            dropRight(last);
            advance(0.2);
            // 0.2 s after the last drop the end is not yet settled, so Home wins and no result is
            // stored.
            press(game->homeButton);
            advance(2.0);
            EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
            EXPECT_EQ(GlobalVar::resultsGame, 0);
        } else {
            dropRight(last);
            // By 0.6 s the end is settled, although the scene changes only at about 1.5 s. In that
            // gap Home may click but not redirect.
            advance(0.6);
            press(game->homeButton);
            EXPECT_EQ(soundTimes("sfx/touch").size(), 1u);
            advance(1.5);
            EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 1.00 TopRight"});
            EXPECT_EQ(GlobalVar::resultsGame, 2);
        }
        advance(2.0);
        EXPECT_EQ(leaves().size(), 1u);
    }
}

TEST_F(SceneGameStickerTest, SparklesRunOnThroughTheClosingFade) {
    // The last right drop leads to the results, Home just after a right drop
    // to the menu; either way the drop's sparkles go on during the fade.
    for (const bool last : {true, false}) {
        SCOPED_TRACE(last ? "to the results" : "home to the menu");
        restart();
        GlobalVar::resetForTests();
        ASSERT_NE(openGame(), nullptr);
        if (last) {
            for (int r = 1; r < kN; ++r) dropRight(waiting().front());
            // The earlier drops' sparkles spent.
            advance(2.6);
            ASSERT_TRUE(sparkles().empty());
        }
        dropRight(waiting().front());
        // One emitter exactly, so front() is the emitter of the drop just made.
        ASSERT_EQ(sparkles().size(), 1u);
        // Held: spent, it leaves the layer.
        const auto emitter = sparkles().front()->shared_from_this();
        const auto* drawn = sparkles().front();
        if (!last) press(game->homeButton);
        // Steps to the very frame of the scene change; 200 frames is just a bound against an
        // endless loop.
        for (int f = 0; f < 200 && changes.empty(); ++f) frame();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, last ? "SceneResult" : "SceneMenu");
        const int first = drawn->getParticleCount();
        advance(0.1);
        EXPECT_GT(first, 0);
        // A count that differs 0.1 s into the fade shows that the outgoing scene's particles are
        // still being updated.
        EXPECT_NE(drawn->getParticleCount(), first);
    }
}

}  // namespace
}  // namespace kaltest
