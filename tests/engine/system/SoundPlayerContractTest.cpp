// The rules callers rely on, held by the recording and the real backend alike.
#include <gtest/gtest.h>

#include <filesystem>

#include "SystemTest.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/SdlSoundPlayer.h"

namespace kaltest {

namespace {

using eng::SoundPlayer;
constexpr SoundPlayer::EffectId kNone = SoundPlayer::kNoEffect;
// Built during static initialisation, so dataFolder() reads KAL_TEST_SOURCE_DIR before the first
// test runs; setting the variable inside a test would not change this path.
const std::string kTone = (dataFolder() / "tone.ogg").string();

// Each test gets its own fixture and so a fresh player, which is why ids can be expected to begin
// at 1. The player is constructed before SetUp() installs the log sink and destroyed after
// TearDown() removes it, so whatever it logs at those moments does not reach countLogged().
template <class Player>
class SoundPlayerContractTest : public SystemTest {
protected:
    // Looping, so the real backend's effects do not end while a test runs.
    SoundPlayer::EffectId play() { return player.playEffect(kTone, true, 1.0f, 0.0f, 1.0f); }
    Player player;
};

using Backends = ::testing::Types<eng::RecordingSoundPlayer, eng::SdlSoundPlayer>;
// Every TYPED_TEST below is instantiated once per backend, so an expectation has to hold for both.
// The fixture is a dependent base there, hence the this-> on its members.
TYPED_TEST_SUITE(SoundPlayerContractTest, Backends);

TYPED_TEST(SoundPlayerContractTest, IdsStartAtOneIncreaseAndAreNeverReused) {
    EXPECT_EQ(this->play(), 1u);
    EXPECT_EQ(this->play(), 2u);
    // One id is stopped by itself and the other through stopAllEffects(); neither way may hand a
    // number back, so the next effect is 3.
    this->player.stopEffect(2);
    this->player.stopAllEffects();
    EXPECT_EQ(this->play(), 3u);
    EXPECT_EQ(static_cast<int>(kNone), -1);  // what callers hold as "none"
}

TYPED_TEST(SoundPlayerContractTest, LimitRefusesNewEffectsPausedOnesHoldTheirPlace) {
    this->player.setMaxEffects(2);
    const auto a = this->play();
    this->play();
    this->player.pauseEffect(a);
    // Ids 1 and 2 fill the limit of two. Pausing 1 does not free its place, so the third call is
    // refused and logged once.
    EXPECT_EQ(this->play(), kNone);
    EXPECT_EQ(this->countLogged("effect refused"), 1);
    this->player.stopEffect(a);
    EXPECT_EQ(this->play(), 3u);  // a refusal uses up no id
    this->player.stopAllEffects();
    EXPECT_NE(this->play(), kNone);
    EXPECT_NE(this->play(), kNone);
}

TYPED_TEST(SoundPlayerContractTest, IdsThatPlayNothingStopNothing) {
    // With a single place, the refused play() after the loop proves that a is still held, and the
    // successful one at the end that stopping the right id frees it.
    this->player.setMaxEffects(1);
    const auto a = this->play();
    for (SoundPlayer::EffectId id : {0u, kNone, 99u, static_cast<SoundPlayer::EffectId>(-1)}) {
        this->player.pauseEffect(id);
        this->player.resumeEffect(id);
        this->player.stopEffect(id);
    }
    EXPECT_EQ(this->play(), kNone);  // a still holds the only place
    this->player.stopEffect(a);
    EXPECT_NE(this->play(), kNone);
}

TYPED_TEST(SoundPlayerContractTest, UnloadingStopsThePathsEffectsAndItPlaysAgain) {
    this->player.setMaxEffects(1);
    this->player.preloadEffect(kTone);
    // This effect takes the only place, so the next play() can return 2 only if unloading stopped
    // it.
    this->play();
    this->player.unloadEffect(kTone);
    EXPECT_EQ(this->play(), 2u);
}

TYPED_TEST(SoundPlayerContractTest, MusicPlaysOnlyWhenNeitherPausedNorStopped) {
    auto& p = this->player;
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
    p.playBackgroundMusic(kTone, true);
    EXPECT_TRUE(p.isBackgroundMusicPlaying());
    p.pauseBackgroundMusic();
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
    p.resumeBackgroundMusic();
    EXPECT_TRUE(p.isBackgroundMusicPlaying());
    p.stopBackgroundMusic();
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
    p.resumeBackgroundMusic();  // a stopped stream does not come back
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
    p.playBackgroundMusic(kTone, false);  // its data was kept: plays again
    EXPECT_TRUE(p.isBackgroundMusicPlaying());
    // Volumes above the range are clamped: 1.5 reads back as 1.0, while 0.3 is kept as given.
    p.setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(p.getBackgroundMusicVolume(), 1.0f);
    p.setBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(p.getBackgroundMusicVolume(), 0.3f);
    p.end();
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
}

TYPED_TEST(SoundPlayerContractTest, AfterShutDownNothingPlaysUntilStartedAgain) {
    auto& p = this->player;
    this->play();
    p.end();
    EXPECT_EQ(this->play(), kNone);
    p.playBackgroundMusic(kTone, true);
    EXPECT_FALSE(p.isBackgroundMusicPlaying());
    EXPECT_EQ(this->countLogged("shut down"), 2);
    p.start();
    // Numbering goes on across end() and start(): the first effect had id 1 and the refused one
    // used none, so this is 2.
    EXPECT_EQ(this->play(), 2u);
    p.playBackgroundMusic(kTone, true);
    EXPECT_TRUE(p.isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace kaltest
