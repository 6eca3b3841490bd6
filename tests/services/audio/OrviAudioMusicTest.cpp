/*
 * Checks the music half of OrviAudio: the stored switches, background music control, the choice of
 * theme and timed volume fades. The switch tests reopen the settings file to prove that values
 * were written, and the theme tests read the path of the last recorded play call. A fade runs as
 * an action on the fixture's layer, so it moves only when the test advances frames and ends when
 * the layer's actions are stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/audio/AudioTest.h"

namespace kaltest {

namespace {

using kaltest::AudioTest;

TEST_F(AudioTest, SwitchesDefaultOnAndHoldEachCombinationAcrossARestart) {
    // Read before any setter runs, so these are the defaults of a fresh store.
    EXPECT_TRUE(OrviAudio::isEffectEnabled());
    EXPECT_TRUE(OrviAudio::isMusicEnabled());
    // All four pairs are tried so that one switch overwriting the other would show.
    const bool combos[][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : combos) {
        SCOPED_TRACE(testing::Message() << "effect " << c[0] << " music " << c[1]);
        OrviAudio::setEffectEnabled(c[0]);
        OrviAudio::setMusicEnabled(c[1]);
        EXPECT_EQ(OrviAudio::isEffectEnabled(), c[0]);
        EXPECT_EQ(OrviAudio::isMusicEnabled(), c[1]);
        reopenStore();
        EXPECT_EQ(OrviAudio::isEffectEnabled(), c[0]);
        EXPECT_EQ(OrviAudio::isMusicEnabled(), c[1]);
        // Plain entries, readable by anything that shares the store.
        EXPECT_EQ(eng::SettingsStore::getInstance().getBool("EFFECT", !c[0]), c[0]);
        // The fallback is the opposite of the expected value, so a missing entry fails the check.
        EXPECT_EQ(eng::SettingsStore::getInstance().getBool("MUSIC", !c[1]), c[1]);
    }
}

TEST_F(AudioTest, MusicPlaysStopsAndKeepsItsData) {
    OrviAudio::playBackgroundMusic("sfx/s1Theme", true);
    EXPECT_EQ(musicPath(), "sfx/s1Theme.ogg");
    EXPECT_TRUE(musicLooped());
    EXPECT_TRUE(OrviAudio::isBackgroundMusicPlaying());
    OrviAudio::pauseBackgroundMusic();
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    OrviAudio::resumeBackgroundMusic();
    EXPECT_TRUE(OrviAudio::isBackgroundMusicPlaying());
    OrviAudio::stopBackgroundMusic();
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MainThemeOnlyWhenSilentAndSwitchedOn) {
    OrviAudio::setMusicEnabled(false);
    OrviAudio::playMainTheme();
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());

    OrviAudio::setMusicEnabled(true);
    OrviAudio::playBackgroundMusic("sfx/s2", true);
    // Other music is already playing, so the main theme must not replace it and the last play call
    // stays sfx/s2.ogg.
    OrviAudio::playMainTheme();
    EXPECT_EQ(musicPath(), "sfx/s2.ogg");

    OrviAudio::stopBackgroundMusic();
    OrviAudio::playMainTheme();
    EXPECT_EQ(musicPath(), "sfx/theme.ogg");
    EXPECT_TRUE(musicLooped());
}

TEST_F(AudioTest, GameThemesReplaceTheMusicWhenSwitchedOn) {
    OrviAudio::playBackgroundMusic("sfx/theme", true);
    OrviAudio::playGameTheme();
    EXPECT_EQ(musicPath(), "sfx/gameplay.ogg");
    OrviAudio::playGameTheme(2);
    EXPECT_EQ(musicPath(), "sfx/gameplay2.ogg");
    OrviAudio::playGameTheme(3, 3);
    EXPECT_EQ(musicPath(), "sfx/gameplay3.ogg");

    // Switching music off blocks new themes but leaves the current one playing.
    OrviAudio::setMusicEnabled(false);
    OrviAudio::playGameTheme(1, 4);
    OrviAudio::playGameTheme();
    EXPECT_EQ(musicPath(), "sfx/gameplay3.ogg");
    EXPECT_TRUE(OrviAudio::isBackgroundMusicPlaying());
}

struct FadeCase {
    const char* label;
    float from;
    float duration;
    float target;
    std::vector<float> volumes;  // after each 0.06 s step
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.label; }

class FadeTable : public AudioTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTable, StepsEverySixHundredthsOfASecond) {
    const FadeCase& c = GetParam();
    // Also clears the recorded calls, so the count below covers the fade's own volume changes and
    // nothing else.
    setMusicVolume(c.from);
    OrviAudio::setVolume(layer.get(), c.duration, c.target);
    EXPECT_EQ(OrviAudio::totalUpdate, static_cast<int>(c.volumes.size()));

    // Frames of 0.01 s: each step lands on its own frame at k * 0.06 s.
    const double dt = 0.01;
    std::vector<float> seen;
    float last = c.from;
    // Each step takes 6 frames, and the 12 extra frames leave room for two more steps, so a fade
    // that runs on is caught. Eight volumes give 60 frames.
    for (int f = 1; f <= static_cast<int>(c.volumes.size()) * 6 + 12; ++f) {
        frame(dt);
        if (musicVolumeSets() > seen.size()) {
            EXPECT_EQ(f % 6, 0) << "step off its time at frame " << f;
            last = musicVolume();
            seen.push_back(last);
        }
    }
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(seen.size(), c.volumes.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.volumes[i], 1e-5) << "step " << i;
}

// The step count is the duration divided by 0.06, rounded down but at least 1: 0.5 s gives 8 steps
// of 0.1 from 0.2 to 1.0, and 1 s gives 16 steps of 0.0625. Zero, negative, NaN and infinite
// durations go to the target in one step. overshootAddedBack moves by 0.7 / 3 twice and then holds
// 0.533333, so a row's last volume need not equal its target.
INSTANTIATE_TEST_SUITE_P(
    Audio, FadeTable,
    ::testing::Values(FadeCase{"up", 0.2f, 0.5f, 1.0f, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
                      FadeCase{"downToSilence",
                               1.0f,
                               1.0f,
                               0.0f,
                               {0.9375f, 0.875f, 0.8125f, 0.75f, 0.6875f, 0.625f, 0.5625f, 0.5f, 0.4375f,
                                0.375f, 0.3125f, 0.25f, 0.1875f, 0.125f, 0.0625f, 0.0f}},
                      FadeCase{"overshootAddedBack", 1.0f, 0.18f, 0.3f, {0.766667f, 0.533333f, 0.533333f}},
                      FadeCase{"shorterThanAStep", 0.5f, 0.05f, 1.0f, {1.0f}},
                      FadeCase{"zero", 0.5f, 0.0f, 0.0f, {0.0f}},
                      FadeCase{"negative", 0.5f, -1.0f, 1.0f, {1.0f}},
                      FadeCase{"notANumber", 0.5f, std::numeric_limits<float>::quiet_NaN(), 0.0f, {0.0f}},
                      FadeCase{"infinite", 0.5f, std::numeric_limits<float>::infinity(), 0.0f, {0.0f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioTest, StoppingTheLayerEndsTheFade) {
    setMusicVolume(1.0f);
    // Ten steps of 0.1. The 0.12 s that follow cover two of them, 1.0 to 0.8, and stopping the
    // actions must hold the volume there.
    OrviAudio::setVolume(layer.get(), 0.6f, 0.0f);
    advance(0.12, 0.01);
    layer->stopAllActions();
    advance(1.0, 0.01);
    EXPECT_EQ(musicVolumeSets(), 2u);
    EXPECT_NEAR(musicVolume(), 0.8f, 1e-5);
}

}  // namespace
}  // namespace kaltest
