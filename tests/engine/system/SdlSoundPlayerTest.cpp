#include "engine/system/SdlSoundPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SystemTest.h"
#include "engine/system/FileUtils.h"

namespace {

using eng::SdlSoundPlayer;
using eng::SoundPlayer;

const std::filesystem::path kData = systemtest::dataFolder();

class SdlSoundPlayerTest : public systemtest::SystemTest {
protected:
    void TearDown() override {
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

TEST_F(SdlSoundPlayerTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        SdlSoundPlayer player;
        EXPECT_EQ(player.playEffect((kData / "tone.ogg").string(), true, 1.0f, 0.0f, 1.0f), 1u);
        EXPECT_EQ(player.driverName(), "dummy");
        EXPECT_EQ(countLogged("dummy audio driver"), 1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
