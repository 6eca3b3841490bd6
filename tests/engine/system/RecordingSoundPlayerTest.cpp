#include "engine/system/RecordingSoundPlayer.h"

#include <gtest/gtest.h>

#include "SystemTest.h"

namespace {

using eng::RecordingSoundPlayer;
using eng::SoundPlayer;
constexpr SoundPlayer::EffectId kNone = SoundPlayer::kNoEffect;

class RecordingSoundPlayerTest : public systemtest::SystemTest {
protected:
    SoundPlayer::EffectId play(const std::string& path, bool loop = false) {
        return player.playEffect(path, loop, 1.0f, 0.0f, 1.0f);
    }
    RecordingSoundPlayer player;
};

TEST_F(RecordingSoundPlayerTest, IdsStartAtOneIncreaseAndAreNeverReused) {
    EXPECT_EQ(play("sfx/a.ogg"), 1u);
    EXPECT_EQ(play("sfx/b.ogg"), 2u);
    player.stopEffect(2);
    player.stopAllEffects();
    EXPECT_EQ(play("sfx/b.ogg"), 3u);
    EXPECT_EQ(static_cast<int>(kNone), -1);  // what callers hold as "none"
}

TEST_F(RecordingSoundPlayerTest, IdsThatPlayNothingAreIgnored) {
    const auto a = play("sfx/a.ogg", true);
    for (SoundPlayer::EffectId id : {0u, kNone, 99u}) {
        SCOPED_TRACE(id);
        player.pauseEffect(id);
        player.stopEffect(id);
        EXPECT_TRUE(player.isEffectActive(a));
        EXPECT_FALSE(player.isEffectPaused(a));
    }
    player.stopEffect(static_cast<SoundPlayer::EffectId>(-1));
    EXPECT_EQ(player.activeEffects(), 1);
}

TEST_F(RecordingSoundPlayerTest, LimitRefusesNewEffectsPausedOnesHoldTheirPlace) {
    player.setMaxEffects(2);
    const auto a = play("sfx/a.ogg");
    play("sfx/b.ogg");
    player.pauseEffect(a);
    EXPECT_EQ(play("sfx/c.ogg"), kNone);
    EXPECT_EQ(countLogged("effect refused"), 1);
    EXPECT_EQ(player.calls().back().id, kNone);
    player.stopEffect(a);
    EXPECT_EQ(play("sfx/c.ogg"), 3u);  // a refusal uses up no id
}

TEST_F(RecordingSoundPlayerTest, PauseResumeAndStopAllReachEveryEffect) {
    const auto a = play("sfx/a.ogg");
    const auto b = play("sfx/b.ogg", true);
    player.pauseAllEffects();
    EXPECT_TRUE(player.isEffectPaused(a));
    EXPECT_TRUE(player.isEffectPaused(b));
    player.resumeEffect(b);
    EXPECT_TRUE(player.isEffectPaused(a));
    EXPECT_FALSE(player.isEffectPaused(b));
    player.resumeAllEffects();
    EXPECT_FALSE(player.isEffectPaused(a));
    player.stopAllEffects();
    EXPECT_EQ(player.activeEffects(), 0);
}

TEST_F(RecordingSoundPlayerTest, EffectsEndAfterTheirLengthPausesNotCounted) {
    player.setEffectLength(1.0);
    const auto a = play("sfx/a.ogg");
    const auto looped = play("sfx/loop.ogg", true);
    advance(0.5);
    player.pauseEffect(a);
    advance(5.0);
    player.resumeEffect(a);
    advance(0.49);
    EXPECT_TRUE(player.isEffectActive(a));
    advance(0.02);
    EXPECT_FALSE(player.isEffectActive(a));
    EXPECT_TRUE(player.isEffectActive(looped));
}

TEST_F(RecordingSoundPlayerTest, RecordsArgumentsAndClockTime) {
    advance(2.5);
    player.playEffect("sfx/a.ogg", true, 1.0f, -0.5f, 0.25f);
    player.unloadEffect("sfx/a.ogg");  // also stops it
    const auto plays = player.callsNamed("playEffect");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_DOUBLE_EQ(plays[0].time, 2.5);
    EXPECT_EQ(plays[0].path, "sfx/a.ogg");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pan, -0.5f);
    EXPECT_FLOAT_EQ(plays[0].gain, 0.25f);
    EXPECT_EQ(plays[0].id, 1u);
    EXPECT_EQ(player.activeEffects(), 0);
    EXPECT_EQ(player.calls().back().name, "unloadEffect");
}

TEST_F(RecordingSoundPlayerTest, MusicPlaysOnlyWhenNeitherPausedNorStopped) {
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.playBackgroundMusic("sfx/theme.ogg", true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.pauseBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();  // a stopped stream does not come back
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(player.getBackgroundMusicVolume(), 1.0f);
}

TEST_F(RecordingSoundPlayerTest, InstallMakesItTheSharedPlayer) {
    RecordingSoundPlayer& installed = RecordingSoundPlayer::install();
    EXPECT_EQ(&SoundPlayer::shared(), &installed);
    SoundPlayer::install(nullptr);
}

}  // namespace
