/*
 * Checks the ending scene in its two reading modes. In automatic mode it closes by itself at 9.5
 * s; in manual mode it stays, changes to the main theme and lets its two characters speak until
 * the close picture or the back key is used. Both ways out must lead to the menu exactly once,
 * with the theme started once and the interstitial counted once. The mode and the ad state are
 * static values that have to be set before the scene is run.
 */
#include "SceneTest.h"
#include "scenes/SceneTamat.h"

namespace kaltest {
namespace {

class SceneTamatTest : public SceneTest {
protected:
    // Sets the static mode first and runs the scene afterwards, since the scene takes its screen
    // name and its way of closing from it.
    SceneTamat* open(bool autoPlay) {
        CustomVar::autoPlay = autoPlay;
        // Past the run's first interstitial, which shows nothing.
        OrviAds::_isFirstAd = false;
        return run<SceneTamat>(&SceneTamat::scene);
    }
    int interstitials() const { return hostCalls("showInterstitialAds"); }
    void tapClose(SceneTamat* s) { touch(s->closeButton->getPosition()); }
};

TEST_F(SceneTamatTest, ScreenNameFollowsTheReadingMode) {
    for (bool autoPlay : {true, false}) {
        open(autoPlay);
        const auto calls = host->calls();
        // Stops the test when the count is wrong, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args,
                  std::vector<std::string>{autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual"});
    }
}

TEST_F(SceneTamatTest, AutomaticModeClosesAtNineAndAHalfWithTheInterstitialRule) {
    const struct {
        int counter;
        int interstitials;
    } rows[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.counter);
        OrviAds::_crossInterstitialCounter = r.counter;
        open(true);
        EXPECT_EQ(musicPlayed(), std::vector<std::string>{"sfx/tamat.ogg"});
        // One frame before and one frame after 9.5 s enclose the automatic close.
        until(9.5 - kFrame);
        EXPECT_TRUE(changes.empty());
        until(9.5 + kFrame);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, "SceneMenu");
        EXPECT_EQ(changes[0].kind, eng::TransitionKind::Fade);
        EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
        EXPECT_NEAR(changes[0].time - start, 9.5, kTolerance);
        EXPECT_EQ(interstitials(), r.interstitials);
        // The ending tune gives way to the main theme.
        EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sfx/tamat.ogg", "sfx/theme.ogg"}));
        // Clears the records and the scene so that the next counter starts from nothing.
        fresh();
    }
}

TEST_F(SceneTamatTest, ReadByMyselfSwitchesToTheThemeAndLetsThePairSpeak) {
    open(false);
    // Long enough for two rounds of speech. The second round follows the first by 6.5 s, from 11.5
    // to 18.0 and from 13.5 to 20.0, with 2 s between the two voices.
    until(21);
    EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sfx/tamat.ogg", "sfx/theme.ogg"}));
    const auto ceri = timesOf("sfx/tamat_bye.ogg");
    const auto nenek = timesOf("sfx/tamat_nenek.ogg");
    ASSERT_EQ(ceri.size(), 2u);
    ASSERT_EQ(nenek.size(), 2u);
    EXPECT_NEAR(ceri[0], 11.5, kTolerance);
    EXPECT_NEAR(nenek[0], 13.5, kTolerance);
    EXPECT_NEAR(ceri[1], 18.0, kTolerance);
    EXPECT_NEAR(nenek[1], 20.0, kTolerance);
    // In manual mode nothing closes the scene, even long after 9.5 s.
    EXPECT_TRUE(changes.empty());
}

TEST_F(SceneTamatTest, ACharacterSpeaksOnceInItsQuietTime) {
    auto* s = open(false);
    frame();
    touch(s->ceri->getPosition());
    until(0.6);
    // This touch falls into the quiet time begun by the first one and makes no sound. The touch at
    // 1.5 s is heard again, which gives two sounds for three touches.
    touch(s->ceri->getPosition());
    until(1.5);
    touch(s->ceri->getPosition());
    // The other character has a quiet time of its own, so it answers although the first has just
    // spoken.
    touch(s->nenek->getPosition());
    EXPECT_EQ(timesOf("sfx/tamat_bye.ogg").size(), 2u);
    EXPECT_EQ(timesOf("sfx/tamat_nenek.ogg").size(), 1u);
}

TEST_F(SceneTamatTest, MusicSwitchedOffStartsNoTune) {
    OrviAudio::setMusicEnabled(false);
    auto* s = open(false);
    // Waits beyond the moment when the theme would take over, so both the ending tune and the
    // theme have had their chance to start.
    until(12);
    tapClose(s);
    until(13);
    EXPECT_TRUE(musicPlayed().empty());
    // Closing works the same way without music.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SceneTamatTest, CloseByTouchOrBackKeyAfterItsBounce) {
    const struct {
        const char* name;
        bool key;
        double at;
        double leaves;
    } rows[] = {{"close picture", false, 0.5, 1.0}, {"back key", true, 1.0, 2.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* s = open(false);
        until(r.at);
        r.key ? pressBack() : tapClose(s);
        EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 1u);
        until(r.leaves - kFrame);
        EXPECT_TRUE(changes.empty());
        until(r.leaves + kFrame);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, "SceneMenu");
        // A close before 9.5 s stops the ending tune and starts the theme.
        EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sfx/tamat.ogg", "sfx/theme.ogg"}));
        // Runs past 9.5 s to show that no automatic close follows one made by hand.
        until(11);
        EXPECT_EQ(changes.size(), 1u);
        fresh();
    }
}

TEST_F(SceneTamatTest, LeavesOnceWhateverCloses) {
    // Each row: the first close, then another during its bounce or just
    // before the automatic close.
    const struct {
        const char* name;
        bool autoPlay;
        double first;
        bool firstKey;
        // A value of 20 or more means that there is no second press. The last row uses 99, and
        // there the automatic close at 9.5 s is the rival, arriving 0.2 s after the tap at 9.3 s.
        double second;
        bool secondKey;
    } rows[] = {
        {"two taps", false, 0.5, false, 0.7, false},
        {"tap then back key", false, 0.5, false, 0.6, true},
        {"back key then tap", false, 0.5, true, 0.8, false},
        {"tap just before the automatic close", true, 9.3, false, 99, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* s = open(r.autoPlay);
        until(r.first);
        r.firstKey ? pressBack() : tapClose(s);
        if (r.second < 20) {
            until(r.second);
            r.secondKey ? pressBack() : tapClose(s);
        }
        // Later than every bounce and than the automatic close, so a second leave would have been
        // recorded by now.
        until(12);
        EXPECT_EQ(changes.size(), 1u);
        // A close that ran twice would also ask for the ad twice or start the theme again, so
        // these are checked beside the scene change.
        EXPECT_EQ(interstitials(), 1);
        EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"sfx/tamat.ogg", "sfx/theme.ogg"}));
        fresh();
    }
}

}  // namespace
}  // namespace kaltest
