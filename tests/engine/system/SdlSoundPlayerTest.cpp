#include "engine/system/SdlSoundPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SystemTest.h"

namespace {

using eng::SdlSoundPlayer;
using eng::SoundPlayer;

const std::string kTone = (std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg").string();

class SdlSoundPlayerTest : public systemtest::SystemTest {};

TEST_F(SdlSoundPlayerTest, PlaysOggHeadlessWithTheIdRulesAndTheLimit) {
    SdlSoundPlayer player;
    player.setMaxEffects(2);
    const auto a = player.playEffect(kTone, true, 1.0f, 0.0f, 1.0f);
    const auto b = player.playEffect(kTone, true, 1.0f, 0.5f, 0.5f);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    player.pauseEffect(a);
    EXPECT_EQ(player.playEffect(kTone, true, 1.0f, 0.0f, 1.0f), SoundPlayer::kNoEffect);
    EXPECT_EQ(countLogged("effect refused"), 1);
    for (SoundPlayer::EffectId none : {0u, SoundPlayer::kNoEffect, 77u}) player.stopEffect(none);
    player.stopEffect(a);
    player.unloadEffect(kTone);  // stops b as well; the next play loads it again
    EXPECT_EQ(player.playEffect(kTone, false, 1.0f, 0.0f, 1.0f), 3u);
    EXPECT_EQ(player.playEffect(kTone, false, 1.0f, 0.0f, 1.0f), 4u);

    EXPECT_EQ(player.playEffect("sfx/missing.ogg", false, 1.0f, 0.0f, 1.0f), SoundPlayer::kNoEffect);
    EXPECT_EQ(countLogged("could not load effect"), 1);
}

TEST_F(SdlSoundPlayerTest, MusicIsPlayingOnlyWhenNeitherPausedNorStopped) {
    SdlSoundPlayer player;
    player.playBackgroundMusic(kTone, true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.pauseBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.playBackgroundMusic(kTone, false);  // kept loaded: plays again
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.setBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(player.getBackgroundMusicVolume(), 0.3f);
    player.end();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
}

TEST_F(SdlSoundPlayerTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        SdlSoundPlayer player;
        EXPECT_EQ(player.playEffect(kTone, true, 1.0f, 0.0f, 1.0f), 1u);
        EXPECT_EQ(player.driverName(), "dummy");
        EXPECT_EQ(countLogged("dummy audio driver"), 1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
