/*
 * Opens the menu scene in a test fixture, moves the clock to chosen moments and checks what the
 * menu shows, plays and accepts. Timings count from open(), so a test calls open() or openReady()
 * first and then passes rising times to until(). The tests read the menu's own fields: btnAktif is
 * 1 on the main screen and 3 with the story panel open, and touchLock drops input during the
 * opening. Tables that need a new scene for a row call fresh() before they open it.
 */
#include "SceneTest.h"
#include "engine/core/ParticleSystem.h"
#include "engine/media/TextureCache.h"
#include "scenes/SceneMenu.h"

namespace kaltest {
namespace {

class SceneMenuTest : public SceneTest {
protected:
    SceneMenu* open() { return menu = run<SceneMenu>(&SceneMenu::scene); }
    // Past the opening lock.
    SceneMenu* openReady() {
        open();
        // 1.0 s is past the lock, which ends at 0.5 s, and still before the theme starts with the
        // title's end at 3.2 s.
        until(1.0);
        return menu;
    }
    eng::Vec2 at(const eng::Sprite::Ptr& node) const { return node->getPosition(); }
    // A sprite with no texture gives an empty string, so a check on the name fails with a message
    // instead of reading through null.
    std::string iconTexture() const {
        const auto& t = menu->moreIcon->getTexture();
        return t ? t->key() : "";
    }
    void openStoryPanel() { touch(at(menu->storyButton)); }
    // Looks at direct children only. The pointers do not own the bursts, so use them before the
    // clock moves on and a finished burst is removed.
    static std::vector<eng::ParticleSystem*> burstsOf(const SceneMenu* m) {
        std::vector<eng::ParticleSystem*> out;
        for (const auto& c : m->getChildren()) {
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get())) out.push_back(p);
        }
        return out;
    }
    SceneMenu* menu = nullptr;
};

TEST_F(SceneMenuTest, EveryMenuButTheFirstAsksForTheCrossPromotion) {
    // Calls of the ad service by each of five menus, and the host asked.
    const struct {
        // The counter outlives fresh() and runs 0, 1, 2, 3, 4 over the five openings. The host is
        // asked on the third and the fifth, when it reaches 2 and 4.
        int counterAfter;
        int hostCalls;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    int total = 0;
    for (const auto& r : rows) {
        fresh();
        open();
        EXPECT_TRUE(CustomVar::showCrossInterstitial);
        EXPECT_EQ(OrviAds::_crossInterstitialCounter, r.counterAfter);
        // hostCalls() has to start from zero in each row for this sum to work: the rows add 0, 0,
        // 1, 0 and 1, which gives 0, 0, 1, 1, 2.
        total += hostCalls("showCrossInterstitial");
        EXPECT_EQ(total, r.hostCalls);
    }
}

TEST_F(SceneMenuTest, LockedForHalfASecondThenTheTitleBurstsAtTheTitle) {
    open();
    until(0.4);
    pressBack();
    touch(at(menu->storyButton));
    EXPECT_TRUE(menu->touchLock);
    EXPECT_EQ(menu->btnAktif, 1);
    EXPECT_TRUE(timesOf("sfx/touch.ogg").empty());
    // The burst image is not in the cache yet, so the lookup gives null.
    EXPECT_EQ(eng::TextureCache::getInstance().get(SceneMenu::kBurstImage), nullptr);
    until(0.5 + kFrame);
    EXPECT_FALSE(menu->touchLock);
    EXPECT_EQ(timesOf("sfx/title.ogg").size(), 1u);
    EXPECT_EQ(menu->burstMode, 2);
    const auto bursts = burstsOf(menu);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), eng::Vec2(517, 580));
    EXPECT_EQ(bursts[0]->getTotalParticles(), SceneMenu::kBurstParticles);
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 0);
    EXPECT_EQ(bursts[0]->getTexture(), eng::TextureCache::getInstance().get(SceneMenu::kBurstImage));
    EXPECT_NE(bursts[0]->getTexture(), nullptr);
    // Once the title is ready again, a tap on it bursts where it lands.
    until(3.5);
    // The opening burst must be gone by now, or the count of one after the tap would not prove a
    // new burst.
    ASSERT_TRUE(burstsOf(menu).empty());
    const eng::Vec2 tap = at(menu->title) + eng::Vec2(40, 20);
    touch(tap);
    ASSERT_EQ(burstsOf(menu).size(), 1u);
    EXPECT_EQ(burstsOf(menu)[0]->getPosition(), tap);
    touch(at(menu->storyButton));
    EXPECT_EQ(menu->btnAktif, 3);
}

TEST_F(SceneMenuTest, TheThemeStartsWithTheTitlesEndOnlyWhenMusicIsOnAndNothingPlays) {
    const struct {
        const char* name;
        bool music;
        bool playing;
        int themes;
    } rows[] = {{"music on, silence", true, false, 1},
                {"music off", false, false, 0},
                {"music plays", true, true, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        OrviAudio::stopBackgroundMusic();
        OrviAudio::setMusicEnabled(r.music);
        // Started before the menu opens, so that at 3.2 s the menu finds music playing and leaves
        // it alone.
        if (r.playing) OrviAudio::playBackgroundMusic("sfx/other", true);
        open();
        until(3.2 - kFrame);
        EXPECT_TRUE(musicPlayed().empty());
        until(3.2 + kFrame);
        EXPECT_EQ(static_cast<int>(musicPlayed().size()), r.themes);
        if (r.themes) {
            EXPECT_EQ(musicPlayed()[0], "sfx/theme.ogg");
        }
    }
}

TEST_F(SceneMenuTest, TheCharactersReactInTurnsOnTheBackgroundsLoop) {
    open();
    until(20);
    const auto a = timesOf("sfx/s11RajaMarah.ogg");
    const auto b = timesOf("sfx/s6Surati.ogg");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    // Both loops take 7.5 s, the second sound 1.5 s behind the first: 3 + 7.5 = 10.5 and 4.5 + 7.5
    // = 12. Twenty seconds hold three rounds, as the fourth would start at 25.5 s.
    const double aTimes[] = {3, 10.5, 18};
    const double bTimes[] = {4.5, 12, 19.5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(a[static_cast<std::size_t>(k)], aTimes[k], kTolerance);
        EXPECT_NEAR(b[static_cast<std::size_t>(k)], bTimes[k], kTolerance);
    }
}

TEST_F(SceneMenuTest, TheMoreAppsIconChangesEverySecondInPlace) {
    open();
    const struct {
        double at;
        // Three icons go round, so icon 1 is back at 3.1 s.
        int icon;
    } rows[] = {{0.9, 1}, {1.1, 2}, {2.1, 3}, {3.1, 1}};
    for (const auto& r : rows) {
        until(r.at);
        SCOPED_TRACE(r.at);
        const std::string tail = "IconMore" + std::to_string(r.icon) + ".png";
        EXPECT_NE(iconTexture().find(tail), std::string::npos) << iconTexture();
        EXPECT_EQ(at(menu->moreIcon), eng::Vec2(70, 85));
        if (r.at > 1.0) {
            EXPECT_NEAR(menu->moreIcon->getScale(), 0.65f, 1e-3);
        }
    }
}

TEST_F(SceneMenuTest, TheMusicSwitchActsOnlyOnTheMainScreen) {
    openReady();
    const eng::Vec2 toggle = menu->musicToggle->getPosition();
    touch(toggle);
    // Index 1 goes with music off, index 0 with music on.
    EXPECT_EQ(menu->musicToggle->getSelectedIndex(), 1u);
    EXPECT_FALSE(OrviAudio::isMusicEnabled());
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    touch(toggle);
    EXPECT_TRUE(OrviAudio::isMusicEnabled());
    EXPECT_EQ(musicPlayed(), std::vector<std::string>{"sfx/theme.ogg"});

    // Under an open panel the switch takes no touch: image and setting agree.
    openStoryPanel();
    until(2.5);
    touch(toggle);
    EXPECT_EQ(menu->musicToggle->getSelectedIndex(), 0u);
    EXPECT_TRUE(OrviAudio::isMusicEnabled());
    EXPECT_EQ(menu->btnAktif, 3);
}

TEST_F(SceneMenuTest, APressCarriesOverToALaterTouchEnd) {
    openReady();
    auto& events = director().getEventDispatcher();
    events.touchBegan(1, at(menu->gamesButton));
    // The touch ends on no button, so nothing opens, but the press stays set.
    events.touchEnded(1, {512, 700});
    EXPECT_TRUE(menu->pressed);
    EXPECT_EQ(menu->btnAktif, 1);
    // Begun on a character, ended on the story button: the story panel.
    events.touchBegan(1, at(menu->charaA));
    // The place where the touch ends decides which button acts, and acting clears the press.
    events.touchEnded(1, at(menu->storyButton));
    EXPECT_EQ(menu->btnAktif, 3);
    EXPECT_FALSE(menu->pressed);
}

TEST_F(SceneMenuTest, StoppingTheTitlesFinishedEndIsHarmless) {
    openReady();
    until(4.0);  // the title's end ran at 3.2 s
    EXPECT_TRUE(menu->titleReady);
    // Opening the panel stops the title's end action, finished by now; the floating has to survive
    // that.
    openStoryPanel();
    EXPECT_GT(menu->title->getNumberOfRunningActions(), 0);  // still floating
    pressBack();
    EXPECT_EQ(menu->btnAktif, 1);
}

TEST_F(SceneMenuTest, NumSceneIsBoundedByTheTwelveCells) {
    const struct {
        int numScene;
        int previews;
    } rows[] = {{12, 12}, {20, 12}, {5, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.numScene);
        fresh();
        CustomVar::numScene = r.numScene;
        open();
        EXPECT_EQ(SceneMenu::previewCount(), r.previews);
        int made = 0;
        for (const auto& p : menu->previews) made += p != nullptr;
        EXPECT_EQ(made, r.previews);
        // Seven children are the panel's own: numScene 20 is cut to 12 and gives 19 children, 5
        // gives 12.
        EXPECT_EQ(menu->storyPanel->getChildren().size(), 7u + static_cast<std::size_t>(r.previews));
    }
    // The last row leaves 5 in this static value, so 12 is put back for later tests.
    CustomVar::numScene = 12;
}

}  // namespace
}  // namespace kaltest
