/*
 * Opens story pages, steps them to chosen moments with until(), and compares three things there:
 * which narration line is red, which clips the sound recorder has logged, and how the voice and
 * text switches stand. Each test stores its page in the fixture's pointer first, because redLine()
 * reads the line colours through it. Times are seconds since the opening, or since a press read
 * with since() where a press starts something new. The expected clip times and ends come from
 * pageCases() in the first test and are written out in the others.
 */
#include "PageCases.h"
#include "StoryTest.h"

namespace kaltest {
namespace {

class NarrationTest : public StoryTest {
protected:
    // Index of the red line, -1 when all are black.
    int redLine() const {
        // Also checks the lines that are not red, so a line left in a third colour fails here and
        // not only in the caller's comparison.
        int red = -1;
        for (int k = 0; k < 4; ++k) {
            const auto c = page->narrationLines[k]->getColor();
            if (c == eng::Color3B{255, 0, 0})
                red = k;
            else
                EXPECT_EQ(c, (eng::Color3B{0, 0, 0})) << "line " << k + 1;
        }
        return red;
    }
    // Set by the test body and not owned here; redLine() dereferences it, so open a page before
    // calling it.
    StoryPage* page = nullptr;
};

TEST_F(NarrationTest, ClipsAndRedLinesFollowTheTimeline) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        director().reset();
        OrviAudio::stopBackgroundMusic();  // each page starts its own track
        page = openWith<StoryPage>(c.factory);
        ASSERT_NE(page, nullptr);
        // Just before and just after each line starts, and the timeline's end.
        const int last = static_cast<int>(c.clips.size()) - 1;
        // The extra pass, k == last + 1, samples the timeline's end. With four clips k runs 0 to
        // 4: before clip 0 no line is red (-1), before clip 2 line index 1 still is, and after the
        // end it is -1 again.
        for (int k = 0; k <= last + 1; ++k) {
            const double at = k <= last ? c.clips[k].second : c.timelineEnd;
            until(at - 0.02);
            EXPECT_EQ(redLine(), k - 1) << "before " << at;
            until(at + 0.02);
            EXPECT_EQ(redLine(), k <= last ? k : -1) << "after " << at;
        }
        for (const auto& [clip, at] : c.clips) {
            const auto t = timesOf(clip);
            ASSERT_EQ(t.size(), 1u) << clip;
            EXPECT_NEAR(t[0], at, kTolerance) << clip;
        }
        // Every clip the page played is one of its own lines.
        std::size_t clips = 0;
        // find() == 0 matches only paths that begin with the prefix, so other effects are left out
        // of the count.
        for (const auto& e : effects()) clips += e.path.find("sfx/vid") == 0;
        EXPECT_EQ(clips, c.clips.size());
        // The end of the timeline has put the switch to index 1, the same state a press to turn
        // the voice off gives.
        EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
        EXPECT_TRUE(changes.empty());
        const auto music = sound->callsNamed("playBackgroundMusic");
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].path, std::string(c.data->track) + ".ogg");
    }
}

TEST_F(NarrationTest, VoiceOffSilencesTheRestAndOnRestartsFromLineOne) {
    page = open();
    until(8.0);
    // At 8 s the second clip has started, so its slot holds a real effect id; a slot is zero until
    // its clip plays.
    const int second = page->voiceId[1];
    ASSERT_GT(second, 0);
    press(page->voiceToggle);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_FALSE(sound->isEffectActive(static_cast<eng::SoundPlayer::EffectId>(second)));
    EXPECT_EQ(redLine(), -1);
    until(20.0);
    // The third clip would have started before 20 s had the timeline gone on.
    EXPECT_EQ(timesOf("sfx/vid01c.ogg").size(), 0u);
    EXPECT_EQ(redLine(), -1);

    // On again: a new timeline from line 1, 0.5 s after the press.
    press(page->voiceToggle);
    const double pressed = since();
    until(pressed + 0.52);
    EXPECT_EQ(redLine(), 0);
    const auto first = timesOf("sfx/vid01a.ogg");
    // One play from the opening and one from the restart.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[1], pressed + 0.5, kTolerance);
    // The old timeline was cancelled: its end would have come at 24.0 s.
    until(pressed + 23.9);
    // The restarted timeline runs its full 24 s from the press, so the switch stays at 0 until
    // then. A surviving old timeline would have flipped it earlier.
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 0u);
    until(pressed + 24.05);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
}

TEST_F(NarrationTest, VoiceOffBeforeAnyClipStopsNothingElse) {
    page = open();
    frame();
    press(page->voiceToggle);  // voiceId still all zero
    // The press's own click is the latest effect played. Four stops are still requested with zero
    // ids, and none of them may end this click.
    const auto click = sound->callsNamed("playEffect").back().id;
    EXPECT_TRUE(sound->isEffectActive(click));
    EXPECT_EQ(sound->callsNamed("stopEffect").size(), 4u);
}

TEST_F(NarrationTest, OpenedWithTheVoiceOffHasNoTimeline) {
    page = open(false, false);
    // Past the 24 s at which page one's timeline would end.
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
    // The order must match narrationPlaces(): panel, four lines, voice switch, text switch, since
    // the checks below pair them by index.
    auto nodes = [&] {
        return std::vector<eng::Node::Ptr>{page->narrationPanel,    page->narrationLines[0],
                                           page->narrationLines[1], page->narrationLines[2],
                                           page->narrationLines[3], page->voiceToggle,
                                           page->narrationToggle};
    };
    press(page->narrationToggle);
    EXPECT_EQ(page->narrationToggle->getSelectedIndex(), 0u);
    EXPECT_FALSE(CustomVar::showNaration);
    const double pressed = since();
    until(pressed + 0.5);
    const float midY = page->narrationPanel->getPosition().y;
    // The panel slides between y 704 (shown) and 833 (hidden) in one second, so at half time it is
    // near 768.5; the margins of 20 only prove it is well under way.
    EXPECT_GT(midY, 704 + 20);
    EXPECT_LT(midY, 833 - 20);

    // The switch itself has moved up; press it where it stands now.
    press(page->narrationToggle);
    EXPECT_TRUE(CustomVar::showNaration);
    // Back from where it stands, over the whole slide time.
    const double reversed = since();
    until(reversed + 0.5);
    // The way back also takes a full second, however short the distance: from 768.5, half a second
    // brings it to about 736.
    EXPECT_NEAR(page->narrationPanel->getPosition().y, (midY + 704) / 2, 2.0);
    // Reversed at about 0.5 s plus one second of slide, with 0.05 s to spare.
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
