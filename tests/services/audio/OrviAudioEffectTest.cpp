/*
 * Checks how OrviAudio turns a sound name into a path, applies the effect switch and hands
 * playback to the recording player. The tests put empty files under the fixture's resource root,
 * call OrviAudio, then compare the recorded calls and the log lines. A table covers lookup, switch
 * and raw mode together, and the tests after it cover path length, language mode, preloading,
 * voice paths, control by id and the duration asked of the host.
 */
#include <gtest/gtest.h>

#include "services/audio/AudioTest.h"

namespace kaltest {

namespace {

using kaltest::AudioTest;

struct EffectCase {
    const char* label;
    std::vector<const char*> files;  // present under the resource root
    const char* name;
    bool effectOn;
    bool raw;
    const char* played;  // nullptr: nothing played, -1 returned
    // Expected number of "path/format SALAH!" lines, checked whether or not something played.
    int missingLogs;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.label; }

class PlayEffectTable : public AudioTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PlayEffectTable, ResolvesSwitchesAndLogs) {
    const EffectCase& c = GetParam();
    for (const char* f : c.files) touchFile(f);
    OrviAudio::setEffectEnabled(c.effectOn);

    const int id = OrviAudio::playEffect(c.name, 1.0f, false, c.raw);

    const auto paths = playedPaths();
    if (c.played) {
        EXPECT_GT(id, 0);
        // Must be an ASSERT, since the next line reads paths[0].
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0], c.played);
        EXPECT_EQ(lastEffect().loop, false);
        EXPECT_FLOAT_EQ(lastEffect().pitch, 1.0f);
        EXPECT_FLOAT_EQ(lastEffect().pan, 0.0f);
        EXPECT_FLOAT_EQ(lastEffect().gain, 1.0f);
    } else {
        EXPECT_EQ(id, -1);
        EXPECT_TRUE(paths.empty());
    }
    EXPECT_EQ(countLogged("path/format SALAH!"), c.missingLogs);
}

// missingWhileOff still expects a log line, so the file lookup has to run even when effects are
// off. sfx/vid01a falls back to sfx/voices_id/vid01a.ogg, but a file in place wins. Raw mode plays
// sfx/x.ogg with no file present and the switch off. The labels become test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Audio, PlayEffectTable,
    ::testing::Values(EffectCase{"present", {"sfx/x.ogg"}, "sfx/x", true, false, "sfx/x.ogg", 0},
                      EffectCase{"switchedOff", {"sfx/x.ogg"}, "sfx/x", false, false, nullptr, 0},
                      EffectCase{"missing", {}, "sfx/x", true, false, nullptr, 1},
                      EffectCase{"missingWhileOff", {}, "sfx/x", false, false, nullptr, 1},
                      EffectCase{"voicesFolder",
                                 {"sfx/voices_id/vid01a.ogg"},
                                 "sfx/vid01a",
                                 true,
                                 false,
                                 "sfx/voices_id/vid01a.ogg",
                                 0},
                      EffectCase{"inPlaceBeatsVoices",
                                 {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg"},
                                 "sfx/vid01a",
                                 true,
                                 false,
                                 "sfx/vid01a.ogg",
                                 0},
                      EffectCase{"rawIgnoresSwitchAndFiles", {}, "sfx/x", false, true, "sfx/x.ogg", 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioTest, LoopAndGainReachThePlayer) {
    touchFile("sfx/a.ogg");
    OrviAudio::playEffectLoop("sfx/a");
    EXPECT_TRUE(lastEffect().loop);
    // A gain other than 1 here lets the check after the global playEffect show that it sends full
    // gain itself.
    OrviAudio::playEffect("sfx/a", 0.25f, false, false);
    EXPECT_FLOAT_EQ(lastEffect().gain, 0.25f);
    ::playEffect("sfx/a", true, false);
    EXPECT_TRUE(lastEffect().loop);
    EXPECT_FLOAT_EQ(lastEffect().gain, 1.0f);
    // The call before this one looped, so a false loop flag can only come from a new call made by
    // playVoice.
    OrviAudio::playVoice("sfx/a");
    EXPECT_FALSE(lastEffect().loop);
}

// Raw mode needs no file on disk. The 1100 letters are cut to 1023 characters, so the .ogg ending
// is lost as well.
TEST_F(AudioTest, LongPathsAreCutForThePlayer) {
    const std::string name(1100, 'a');
    OrviAudio::playEffect(name, 1.0f, false, true);
    ASSERT_EQ(playedPaths().size(), 1u);
    EXPECT_EQ(playedPaths()[0], std::string(1023, 'a'));
}

// With auto language off a missing file still gives 1 from isSFXExist, a positive id from
// playEffect and no log line.
TEST_F(AudioTest, WithoutAutoLanguageEveryNameCountsAsPresent) {
    OrviAudio::setAutoLanguage(false);
    EXPECT_EQ(OrviAudio::isSFXExist("sfx/none.ogg"), 1);
    EXPECT_EQ(OrviAudio::playEffect("sfx/none", 1.0f, false, false) > 0, true);
    EXPECT_EQ(countLogged("path/format SALAH!"), 0);
}

// The voices file is found for both preload and unload. The missing name adds the one log line,
// and the preload made after the switch goes off never reaches the player, which leaves one entry
// in each list.
TEST_F(AudioTest, PreloadAndUnloadResolveLikePlay) {
    touchFile("sfx/voices_id/vid02b.ogg");
    OrviAudio::preloadEffect("sfx/vid02b");
    OrviAudio::unloadEffect("sfx/vid02b");
    OrviAudio::preloadEffect("sfx/none");
    OrviAudio::setEffectEnabled(false);
    OrviAudio::preloadEffect("sfx/vid02b");
    EXPECT_EQ(preloaded(), std::vector<std::string>{"sfx/voices_id/vid02b.ogg"});
    EXPECT_EQ(unloaded(), std::vector<std::string>{"sfx/voices_id/vid02b.ogg"});
    EXPECT_EQ(countLogged("path/format SALAH!"), 1);
}

struct NewPathCase {
    const char* path;
    bool autoLanguage;
    const char* expected;
};

// The rows fit an insertion of /voices_id after the first three characters: sfx/vid01a becomes
// sfx/voices_id/vid01a.ogg, and ab is too short and comes back unchanged. With auto language on an
// .ogg ending is not doubled, with it off another one is added. In a.b the dot does not count as
// an extension.
TEST_F(AudioTest, NewPathPointsIntoTheVoicesFolder) {
    const NewPathCase cases[] = {
        {"sfx/vid01a.ogg", true, "sfx/voices_id/vid01a.ogg"},
        {"sfx/vid01a.ogg", false, "sfx/voices_id/vid01a.ogg.ogg"},
        {"sfx/vid01a", true, "sfx/voices_id/vid01a.ogg"},
        {"sfx/a.b", true, "sfx/voices_id/a.b.ogg"},
        {"sfx", true, "sfx/voices_id.ogg"},
        {"ab", true, "ab"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        OrviAudio::setAutoLanguage(c.autoLanguage);
        EXPECT_EQ(OrviAudio::getNewPath(c.path), c.expected);
    }
}

TEST_F(AudioTest, EffectControlsPassIdsThrough) {
    touchFile("sfx/a.ogg");
    const int a = OrviAudio::playEffect("sfx/a");
    const int b = OrviAudio::playEffect("sfx/a");
    // -1 is what playEffect returns when nothing played, so stopping it must leave running effects
    // alone.
    OrviAudio::stop(-1);
    EXPECT_TRUE(effectPlaying(a));
    EXPECT_TRUE(effectPlaying(b));
    OrviAudio::pause(a);
    EXPECT_FALSE(effectPlaying(a));
    OrviAudio::resume(a);
    EXPECT_TRUE(effectPlaying(a));
    // Both ids play the same file, so this shows that stop works on one playback and not on the
    // path.
    OrviAudio::stop(a);
    EXPECT_FALSE(effectPlaying(a));
    EXPECT_TRUE(effectPlaying(b));
    OrviAudio::pauseAllEffects();
    EXPECT_FALSE(effectPlaying(b));
    OrviAudio::resumeAllEffects();
    EXPECT_TRUE(effectPlaying(b));
    OrviAudio::stopAllEffects();
    EXPECT_FALSE(effectPlaying(b));
}

// Removing 7, which is absent, changes nothing. Removing 3 drops the entry at the front and keeps
// the later duplicate in its place.
TEST_F(AudioTest, RemoveEffectTakesOutOnlyTheFirstMatch) {
    OrviAudio::_EffectsID = {3, 5, 3};
    OrviAudio::removeEffect(7);
    EXPECT_EQ(OrviAudio::_EffectsID, (std::vector<int>{3, 5, 3}));
    OrviAudio::removeEffect(3);
    EXPECT_EQ(OrviAudio::_EffectsID, (std::vector<int>{5, 3}));
}

TEST_F(AudioTest, DurationIsAskedOfTheHostWithTheExtension) {
    auto host = eng::RecordingHost::install();
    host->add("com/orvikarya/wrapper/FenwaWrapper", "getSoundDuration", "(Ljava/lang/String;)F",
              eng::RecordingHost::returnsFloat(2.5f));
    // The host's answer of 2.5 must win over the 9.0 passed in.
    EXPECT_FLOAT_EQ(OrviAudio::getDuration("sfx/a", 9.0f), 2.5f);
    const auto calls = host->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"sfx/a.ogg"});

    // This new host has no getSoundDuration registered, so the call yields 0 and a log line that
    // names the method.
    eng::RecordingHost::install();
    EXPECT_FLOAT_EQ(OrviAudio::getDuration("sfx/a"), 0.0f);
    EXPECT_TRUE(logged("getSoundDuration"));
}

}  // namespace
}  // namespace kaltest
