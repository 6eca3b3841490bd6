/*
 * Checks the PlayEffect action, which plays its sound when it is reached and takes no time of its
 * own, both inside a sequence and when started and stepped by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "services/PlayEffect.h"
#include "services/audio/AudioTest.h"

namespace kaltest {

namespace {

using kaltest::AudioTest;

TEST_F(AudioTest, PlayEffectSoundsOnceWhenTheSequenceReachesIt) {
    touchFile("sfx/s1Kumbang.ogg");
    std::vector<double> after;
    layer->runAction(eng::Sequence::create({eng::DelayTime::create(0.5), PlayEffect::create("sfx/s1Kumbang"),
                                            eng::CallFunc::create([&] { after.push_back(now()); })}));
    // The two advances end on either side of 0.5 s, so the sound must start between them.
    advance(0.49, 0.01);
    EXPECT_TRUE(playedPaths().empty());
    advance(0.02, 0.01);
    EXPECT_EQ(playedPaths(), std::vector<std::string>{"sfx/s1Kumbang.ogg"});
    ASSERT_EQ(after.size(), 1u);
    // The callback follows PlayEffect, so a time of 0.5 shows the action added no delay.
    EXPECT_NEAR(after[0], 0.5, 1e-6);
    advance(1.0, 0.01);
    EXPECT_EQ(playedPaths().size(), 1u);
}

TEST_F(AudioTest, PlayEffectCopiesKeepTheSoundAndFlags) {
    const auto a = PlayEffect::create("sfx/x", true, true);
    for (const auto& b : {a->clone(), a->reverse()}) {
        ASSERT_NE(b, a);
        EXPECT_EQ(b->name(), "sfx/x");
        EXPECT_TRUE(b->loop());
        EXPECT_TRUE(b->raw());
        EXPECT_EQ(b->duration(), 0.0);
    }
    // The raw flag lets this play without a file on disk.
    a->start(layer.get());
    a->step(0);
    EXPECT_EQ(playedPaths(), std::vector<std::string>{"sfx/x.ogg"});
    EXPECT_TRUE(lastEffect().loop);
}

}  // namespace
}  // namespace kaltest
