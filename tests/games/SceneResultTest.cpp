/*
 * Opens the result screen with chosen game, type, score and stars, then steps time and compares
 * sounds, scales, ad requests and scene changes with a timetable. The inputs travel through
 * GlobalVar fields, so openResult() writes them before it calls the scene factory. Most checks
 * hang on liveAt(), the moment the two buttons begin to answer, which moves with the star count.
 * Tables of rows call restart() first, so that times and recorded calls begin afresh for each row.
 */
#include "games/SceneResult.h"

#include <cmath>

#include "GameTest.h"

namespace kaltest {
namespace {

class SceneResultTest : public GameTest {
protected:
    SceneResult* openResult(int game, int type, int score, int stars) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsType = type;
        GlobalVar::resultsScore = score;
        GlobalVar::resultsStar = stars;
        return openWith<SceneResult>(&SceneResult::scene);
    }
    // The buttons are live 0.5 s after the verdict.
    static double liveAt(int stars) { return (stars >= 1 && stars <= 5 ? 1.0 + 0.5 * stars : 0) + 0.5; }
    void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
        // A size mismatch ends this helper before the loop can index past the shorter list; the
        // calling test still carries on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kTolerance);
    }
};

TEST_F(SceneResultTest, RevealByStarsAndKind) {
    const struct { int stars, type; } rows[] = {{0, 0}, {0, 1}, {1, 1}, {3, 0}, {5, 1}, {5, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE("stars " + std::to_string(r.stars) + " type " + std::to_string(r.type));
        restart();
        auto* result = openResult(3, r.type, 190, r.stars);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(screenNames().back(), "SceneResult");
        EXPECT_EQ(result->scoreLabel->isVisible(), r.type == 1);
        EXPECT_EQ(result->scoreLabel->getString(), "190");
        // Icons are indexed from zero, so game 3 lights gameIcons[2] and the other three stay
        // hidden.
        EXPECT_TRUE(result->gameIcons[2]->isVisible());
        EXPECT_FALSE(result->gameIcons[0]->isVisible() || result->gameIcons[1]->isVisible() ||
                     result->gameIcons[3]->isVisible());
        // The two checks bracket the live moment by 0.1 s: with 3 stars the button is still short
        // of full size at 2.9 and exactly full at 3.1.
        until(liveAt(r.stars) - 0.1);
        EXPECT_LT(result->playAgainButton->getScale(), 1.0f);
        until(liveAt(r.stars) + 0.1);
        EXPECT_EQ(result->playAgainButton->getScale(), 1.0f);
        EXPECT_EQ(result->menuButton->getScale(), 1.0f);

        std::vector<double> stars, all;
        // Star k sounds at 0.5 + 0.5 * k, but the fifth has its own effect. Five stars therefore
        // expect sfx/star at 1.0, 1.5, 2.0 and 2.5, and sfx/starall at 3.0.
        for (int k = 1; k <= r.stars; ++k) (k == 5 ? all : stars).push_back(0.5 + 0.5 * k);
        expectTimes(soundTimes("sfx/applause"), r.stars > 0 ? std::vector<double>{0} : std::vector<double>{});
        expectTimes(soundTimes("sfx/star"), stars);
        expectTimes(soundTimes("sfx/starall"), all);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("star " + std::to_string(k));
            const auto voice = soundTimes("sfx/result" + std::to_string(k));
            // One voice plays, the one for the final count, half a second after the last star: for
            // 3 stars, result3 at 2.5.
            expectTimes(voice, k == r.stars ? std::vector<double>{1.0 + 0.5 * k} : std::vector<double>{});
            const std::size_t i = static_cast<std::size_t>(k - 1);
            EXPECT_FLOAT_EQ(result->goldStars[i]->getScale(), k <= r.stars ? 1.0f : 0.0f);
            // A caption grows for the final count alone, and just for type 0; type 1 shows the
            // score label instead.
            EXPECT_FLOAT_EQ(result->captions[i]->getScale(), k == r.stars && r.type == 0 ? 0.7f : 0.0f);
        }
    }
}

TEST_F(SceneResultTest, PlayAgainOpensTheGameJustPlayedAndMenuTheMenu) {
    const struct {
        int game;
        bool again;
        const char* opens;
    } rows[] = {{1, true, "SceneGameTepatCepat"},
                {2, true, "SceneGameSticker"},
                {3, true, "SceneGameMemory"},
                {4, true, "SceneGameDressUpSingle"},
                {3, false, "SceneMenu"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.opens);
        restart();
        auto* result = openResult(r.game, 1, 10, 0);
        until(liveAt(0) + 0.1);
        press(r.again ? result->playAgainButton : result->menuButton);
        EXPECT_EQ(soundTimes("sfx/touch").size(), 1u);
        // The tap falls at 0.6 and the leaving waits for the bounce: nothing yet at 1.05, the
        // scene change recorded by 1.15.
        until(liveAt(0) + 0.55);
        EXPECT_TRUE(leaves().empty());
        until(liveAt(0) + 0.65);
        EXPECT_EQ(leaves(), std::vector<std::string>{std::string(r.opens) + " Fade 1.00"});
    }
}

TEST_F(SceneResultTest, ButtonsAreLiveOnlyAtFullSizeAndLeaveOnce) {
    auto* result = openResult(1, 1, 0, 0);
    until(0.3);  // still growing in
    press(result->menuButton);
    frame();
    // The growth is still the one running action, so the early tap started no bounce beside it.
    EXPECT_EQ(result->menuButton->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(soundTimes("sfx/touch").empty());
    until(0.6);
    press(result->menuButton);
    // Tapped again on every frame of the bounce, also where it passes through full size.
    bool sawFullSize = false;
    for (int i = 0; i < 40; ++i) {
        frame();
        sawFullSize |= result->menuButton->getScale() == 1.0f;
        press(result->menuButton);
        press(result->playAgainButton);
    }
    // Guards the loop itself: unless some frame had the button at exactly full size, the taps
    // would never have tried the case where scale alone makes it look live.
    EXPECT_TRUE(sawFullSize);
    until(3.0);
    EXPECT_EQ(soundTimes("sfx/touch").size(), 1u);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
}

TEST_F(SceneResultTest, BackKeyLeavesAtOnceAndOnlyOnce) {
    // While the stars still appear.
    auto* result = openResult(3, 1, 190, 5);
    // With 5 stars the buttons wait until 4.0, so a leaving here shows that the key does not wait
    // for them.
    until(1.2);
    pressBack();
    frame();
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    pressBack();
    until(3.0);
    EXPECT_EQ(leaves().size(), 1u);
    (void)result;

    // During a play-again bounce: the key's leaving comes first and stands.
    restart();
    result = openResult(1, 1, 40, 0);
    until(0.6);
    press(result->playAgainButton);
    // The bounce begun at 0.6 would leave at about 1.1. The key comes before that, and running on
    // to 2.0 gives the bounce time to add a second scene change if it could.
    until(0.8);
    pressBack();
    until(2.0);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    EXPECT_EQ(soundTimes("sfx/touch").size(), 2u);
}

TEST_F(SceneResultTest, InterstitialByCrossPromotionCounterAndWay) {
    enum Way { Menu, Again, Back };
    const struct {
        int counter;
        Way way;
        int asked;
    } rows[] = {{0, Menu, 1},  {0, Back, 1}, {0, Again, 1}, {1, Menu, 0}, {1, Back, 0},
                {1, Again, 1}, {2, Back, 1}, {3, Menu, 0},  {3, Again, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE("counter " + std::to_string(r.counter) + " way " + std::to_string(r.way));
        restart();
        // Cleared by hand because a first request shows nothing and would hide the effect of the
        // counter.
        OrviAds::_isFirstAd = false;
        OrviAds::_crossInterstitialCounter = r.counter;
        auto* result = openResult(1, 1, 10, 0);
        // Drops the host calls made while opening, so that the count covers the leaving alone.
        host->clearCalls();
        until(0.6);
        if (r.way == Back) {
            pressBack();
        } else {
            press(r.way == Again ? result->playAgainButton : result->menuButton);
        }
        until(2.0);
        // Play again asks whatever the counter; the menu button and the back key ask at 0 and 2
        // but not at 1 or 3.
        EXPECT_EQ(interstitials(), r.asked);
    }
    // The first request of a run shows nothing.
    restart();
    OrviAds::resetForTests();
    openResult(1, 1, 10, 0);
    host->clearCalls();
    pressBack();
    frame();
    EXPECT_EQ(interstitials(), 0);
    // The silent first request still uses up the flag, so the next one is free to show.
    EXPECT_FALSE(OrviAds::_isFirstAd);
}

TEST_F(SceneResultTest, SevenEffectsPreloadedAndUnloaded) {
    openResult(1, 1, 10, 2);
    auto names = [this](const char* member) {
        std::vector<std::string> out;
        for (const auto& c : sound->callsNamed(member)) out.push_back(c.path);
        return out;
    };
    const auto loaded = names("preloadEffect");
    ASSERT_EQ(loaded.size(), std::size(SceneResult::kEffects));
    for (std::size_t i = 0; i < loaded.size(); ++i)
        EXPECT_TRUE(endsWith(loaded[i], std::string(SceneResult::kEffects[i]) + ".ogg"));
    until(1.2);
    pressBack();
    frame();
    // Compares whole paths in order, so an effect left loaded, unloaded twice or unloaded in
    // another order fails.
    EXPECT_EQ(names("unloadEffect"), loaded);
    // The screen stops no sound of its own.
    EXPECT_TRUE(sound->callsNamed("stopAllEffects").empty());
}

}  // namespace
}  // namespace kaltest
