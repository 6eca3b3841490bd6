#include "StoryTest.h"

namespace kaltest {
namespace {

class NarrationTest : public StoryTest {
protected:
    // Index of the red line, -1 when all are black.
    int redLine() const {
        int red = -1;
        for (int k = 0; k < 4; ++k) {
            const auto c = page->narrationLines[k]->getColor();
            if (c == eng::Color3B{255, 0, 0}) red = k;
            else EXPECT_EQ(c, (eng::Color3B{0, 0, 0})) << "line " << k + 1;
        }
        return red;
    }
    Scene01* page = nullptr;
};

TEST_F(NarrationTest, ClipsAndRedLinesFollowTheTimeline) {
    page = open();
    struct Row {
        double at;
        int red;
    };
    const Row rows[] = {{0.48, -1}, {0.52, 0}, {6.98, 0}, {7.02, 1}, {13.58, 1}, {13.62, 2},
                        {16.98, 2}, {17.02, 3}, {23.98, 3}, {24.02, -1}};
    for (const Row& r : rows) {
        until(r.at);
        EXPECT_EQ(redLine(), r.red) << "at " << r.at;
    }
    const char* clips[] = {"sfx/vid01a.ogg", "sfx/vid01b.ogg", "sfx/vid01c.ogg", "sfx/vid01d.ogg"};
    const double at[] = {0.5, 7.0, 13.6, 17.0};
    for (int k = 0; k < 4; ++k) {
        const auto t = timesOf(clips[k]);
        ASSERT_EQ(t.size(), 1u) << clips[k];
        EXPECT_NEAR(t[0], at[k], kTolerance) << clips[k];
    }
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(sound->callsNamed("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(sound->callsNamed("playBackgroundMusic")[0].path, "sfx/bs1,8.ogg");
}

TEST_F(NarrationTest, VoiceOffSilencesTheRestAndOnRestartsFromLineOne) {
    page = open();
    until(8.0);
    const int second = page->voiceId[1];
    ASSERT_GT(second, 0);
    press(page->voiceToggle);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_FALSE(sound->isEffectActive(static_cast<eng::SoundPlayer::EffectId>(second)));
    EXPECT_EQ(redLine(), -1);
    until(20.0);
    EXPECT_EQ(timesOf("sfx/vid01c.ogg").size(), 0u);
    EXPECT_EQ(redLine(), -1);

    // On again: a new timeline from line 1, 0.5 s after the press.
    press(page->voiceToggle);
    const double pressed = since();
    until(pressed + 0.52);
    EXPECT_EQ(redLine(), 0);
    const auto first = timesOf("sfx/vid01a.ogg");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[1], pressed + 0.5, kTolerance);
    // The old timeline was cancelled: its end would have come at 24.0 s.
    until(pressed + 23.9);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 0u);
    until(pressed + 24.05);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
}

TEST_F(NarrationTest, VoiceOffBeforeAnyClipStopsNothingElse) {
    page = open();
    frame();
    press(page->voiceToggle);  // voiceId still all zero
    const auto click = sound->callsNamed("playEffect").back().id;
    EXPECT_TRUE(sound->isEffectActive(click));
    EXPECT_EQ(sound->callsNamed("stopEffect").size(), 4u);
}

TEST_F(NarrationTest, OpenedWithTheVoiceOffHasNoTimeline) {
    page = open(false, false);
    until(25.0);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
    EXPECT_EQ(redLine(), -1);
}

TEST_F(NarrationTest, TextSwitchSlidesAndReversesMidSlide) {
    page = open(false, true, true);
    frame();
    const auto shown = StoryPage::narrationPlaces(true);
    const auto hidden = StoryPage::narrationPlaces(false);
    auto nodes = [&] {
        return std::vector<eng::Node::Ptr>{page->narrationPanel,     page->narrationLines[0], page->narrationLines[1],
                                           page->narrationLines[2],  page->narrationLines[3], page->voiceToggle,
                                           page->narrationToggle};
    };
    press(page->narrationToggle);
    EXPECT_EQ(page->narrationToggle->getSelectedIndex(), 0u);
    EXPECT_FALSE(CustomVar::showNaration);
    const double pressed = since();
    until(pressed + 0.5);
    const float midY = page->narrationPanel->getPosition().y;
    EXPECT_GT(midY, 704 + 20);
    EXPECT_LT(midY, 833 - 20);

    // The switch itself has moved up; press it where it stands now.
    press(page->narrationToggle);
    EXPECT_TRUE(CustomVar::showNaration);
    until(pressed + 1.55);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(nodes()[i]->getPosition().y, shown[i].y) << i;
        EXPECT_FLOAT_EQ(nodes()[i]->getPosition().x, shown[i].x) << i;
    }
    press(page->narrationToggle);
    until(since() + 1.05);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(nodes()[i]->getPosition().y, hidden[i].y) << i;
    // Clicks for the switches, and no bounce.
    EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 3u);
    EXPECT_FLOAT_EQ(page->narrationToggle->getScale(), 1.0f);
}

}  // namespace
}  // namespace kaltest
