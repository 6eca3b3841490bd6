/*
 * Plays a half-second tone through the SDL player and checks ids, path lookup, logging and how
 * long a sound occupies the player. The timing tests put the player on the engine's clock, where
 * advance() stands for playing time. For effects they set a limit of one, so whether a new effect
 * gets the place tells whether the old one has ended.
 */
#include "engine/system/SdlSoundPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SystemTest.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

namespace {

using eng::SdlSoundPlayer;
using eng::SoundPlayer;

const std::filesystem::path kData = dataFolder();

class SdlSoundPlayerTest : public SystemTest {
protected:
    void TearDown() override {
        // A test may have changed the resource root of the shared FileUtils, so it is put back
        // here.
        eng::FileUtils::getInstance().reset();
        SystemTest::TearDown();
    }
};

TEST_F(SdlSoundPlayerTest, RelativePathsResolveAgainstTheResourceRootMissingFilesLog) {
    eng::FileUtils::getInstance().setResourceRoot(kData.string());
    SdlSoundPlayer player;
    EXPECT_EQ(player.playEffect("tone.ogg", false, 1.0f, 0.0f, 1.0f), 1u);
    EXPECT_EQ(player.playEffect("sfx/missing.ogg", false, 1.0f, 0.0f, 1.0f), SoundPlayer::kNoEffect);
    EXPECT_EQ(countLogged("could not load effect"), 1);
    player.playBackgroundMusic("sfx/missing.ogg", true);
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(countLogged("could not load music"), 1);
}

// On the engine's clock the half-second tone lasts half a second of that
// clock, however little real time the test takes.
class EngineClockSoundTest : public SdlSoundPlayerTest {
protected:
    void SetUp() override {
        SdlSoundPlayerTest::SetUp();
        player.followEngineClock(true);
        player.setMaxEffects(1);
    }
    SoundPlayer::EffectId play(bool loop = false) { return player.playEffect(tone, loop, 1.0f, 0.0f, 1.0f); }
    // Probes the single place by playing into it. A refusal means it is taken; an effect that does
    // start is stopped at once, so the probe leaves the place free.
    bool placeFree() {
        const auto id = play();
        if (id == SoundPlayer::kNoEffect) return false;
        player.stopEffect(id);
        return true;
    }

    const std::string tone = (kData / "tone.ogg").string();
    SdlSoundPlayer player;
};

TEST_F(EngineClockSoundTest, AnEffectHoldsItsPlaceForItsLengthTimePausedNotCounted) {
    const auto a = play();
    // The tone lasts 0.5 s. It has played 0.48 s here, 0.49 s at the second probe and 0.51 s at
    // the third; the 30 s paused are left out.
    advance(0.48);
    EXPECT_FALSE(placeFree());
    player.pauseEffect(a);
    advance(30);
    player.resumeEffect(a);
    advance(0.01);
    EXPECT_FALSE(placeFree());
    advance(0.02);
    EXPECT_TRUE(placeFree());

    // Paused all together, as the app does going to the background.
    play();
    advance(0.2);
    player.pauseAllEffects();
    advance(30);
    player.resumeAllEffects();
    // 0.2 + 0.29 = 0.49 s played, then 0.51 s after the next step.
    advance(0.29);
    EXPECT_FALSE(placeFree());
    advance(0.02);
    EXPECT_TRUE(placeFree());

    // A looping effect has no end of its own, so only stopEffect() frees its place.
    const auto loop = play(true);
    advance(1000);
    EXPECT_FALSE(placeFree());
    player.stopEffect(loop);
    EXPECT_TRUE(placeFree());
}

TEST_F(EngineClockSoundTest, MusicThatDoesNotLoopEndsWithItsLengthTimePausedNotCounted) {
    player.playBackgroundMusic(tone, false);
    advance(0.2);
    player.pauseBackgroundMusic();
    advance(30);
    player.resumeBackgroundMusic();
    // 0.2 + 0.28 = 0.48 s played, so the music is still on; the next step takes it to 0.52 s, past
    // its end.
    advance(0.28);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    advance(0.04);
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();  // over is over
    EXPECT_FALSE(player.isBackgroundMusicPlaying());

    player.playBackgroundMusic(tone, true);
    advance(1000);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
}

TEST_F(SdlSoundPlayerTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    // The override priority lets the hint win over an SDL_AUDIODRIVER variable in the environment.
    // It must be set before the player opens its device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        // The inner scope destroys the player while the hint still holds.
        SdlSoundPlayer player;
        EXPECT_EQ(player.playEffect((kData / "tone.ogg").string(), true, 1.0f, 0.0f, 1.0f), 1u);
        EXPECT_EQ(player.driverName(), "dummy");
        EXPECT_EQ(countLogged("dummy audio driver"), 1);
    }
    // Hints belong to the whole process, so this one would otherwise reach later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace kaltest
