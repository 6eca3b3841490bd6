/*
 * Drives the recording sound player directly and checks its bookkeeping: which effects are active
 * or paused, when they end, and what was recorded for a call. Time moves through advance(), so the
 * end of an effect can be tested closely without waiting.
 */
#include "engine/system/RecordingSoundPlayer.h"

#include <gtest/gtest.h>

#include "SystemTest.h"

namespace kaltest {

namespace {

using eng::RecordingSoundPlayer;
using eng::SoundPlayer;

class RecordingSoundPlayerTest : public SystemTest {
protected:
    SoundPlayer::EffectId play(const std::string& path, bool loop = false) {
        // The last three arguments are pitch, pan and gain, here at neutral values.
        return player.playEffect(path, loop, 1.0f, 0.0f, 1.0f);
    }
    RecordingSoundPlayer player;
};

TEST_F(RecordingSoundPlayerTest, PauseAndResumeReachOneEffectOrAll) {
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
    // Pausing a again shows that the stop covers paused effects as well as playing ones.
    player.pauseEffect(a);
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
    // This brings the time played to 0.5 + 0.49 = 0.99 s, just short of the length of 1 s; the
    // next step makes it 1.01 s. The 5 s paused are left out.
    advance(0.49);
    EXPECT_TRUE(player.isEffectActive(a));
    advance(0.02);
    EXPECT_FALSE(player.isEffectActive(a));
    EXPECT_TRUE(player.isEffectActive(looped));
}

TEST_F(RecordingSoundPlayerTest, RecordsArgumentsResultsAndClockTime) {
    player.setMaxEffects(1);
    advance(2.5);
    player.playEffect("sfx/a.ogg", true, 1.0f, -0.5f, 0.25f);
    // The looping effect holds the only place, so this play is refused, yet it is still recorded,
    // with kNoEffect as its id.
    play("sfx/b.ogg");
    const auto plays = player.callsNamed("playEffect");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_DOUBLE_EQ(plays[0].time, 2.5);
    EXPECT_EQ(plays[0].path, "sfx/a.ogg");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pan, -0.5f);
    EXPECT_FLOAT_EQ(plays[0].gain, 0.25f);
    EXPECT_EQ(plays[0].id, 1u);
    EXPECT_EQ(plays[1].id, SoundPlayer::kNoEffect);
    EXPECT_EQ(player.callsNamed("setMaxEffects").at(0).count, 1);
}

TEST_F(RecordingSoundPlayerTest, InstallMakesItTheSharedPlayer) {
    RecordingSoundPlayer& installed = RecordingSoundPlayer::install();
    EXPECT_EQ(&SoundPlayer::getInstance(), &installed);
    // Takes the recorder out of the shared slot; installed must not be used after this.
    SoundPlayer::install(nullptr);
}

}  // namespace
}  // namespace kaltest
