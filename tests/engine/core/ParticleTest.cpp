#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ParticleExplosion.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::ParticleExplosion;
using eng::ParticleFlower;
using eng::ParticleSystem;

class ParticleTest : public kaltest::EngineTest {
protected:
    // The base set-up runs first. The scene has to be running before an emitter is added, because
    // emitters outside a running scene do not advance.
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        director().runWithScene(scene);
    }
    // Live counts frame by frame.
    std::vector<int> counts(const ParticleSystem& emitter, int frames) {
        // Each entry is read after its frame, so the first one already includes the first
        // emission.
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            frame();
            out.push_back(emitter.getParticleCount());
        }
        return out;
    }

    eng::Scene::Ptr scene;
};

TEST_F(ParticleTest, EmitsFromItsFirstFrameForItsDurationAndIsFinishedWhenTheLastParticleDies) {
    // The splash's burst: 0.5 s of emission, never removed.
    auto burst = ParticleFlower::create();
    EXPECT_EQ(burst->getTotalParticles(), 250);
    burst->setDuration(0.5f);
    burst->setLife(1.0f);
    burst->setLifeVar(0);
    burst->setSpeed(150.5f);
    auto loose = ParticleFlower::create();  // never in the running scene
    scene->addChild(burst);
    EXPECT_EQ(burst->getParticleCount(), 0) << "nothing before its first frame";
    EXPECT_FALSE(burst->isActive());

    frame();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 4) << "250 a second, from the first frame";
    // One frame has already run, so this brings the emitter to exactly 0.5 s.
    advance(0.5 - kFrame);
    const int emitted = burst->getParticleCount();
    // 250 a second for 0.5 s makes 125, with one either way for rounding to whole particles.
    EXPECT_NEAR(emitted, 125, 1);
    EXPECT_FALSE(burst->isActive());
    frame();
    EXPECT_EQ(burst->getParticleCount(), emitted) << "no more after the duration";
    EXPECT_FALSE(burst->isFinished());

    // Every life is exactly 1 s because the variance is zero. The last particles leave by 0.5 s
    // and die by 1.5 s, and this step ends one frame after that.
    advance(1.0);
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->getParent(), scene.get()) << "spent but kept until the scene ends";
    advance(1.0);
    EXPECT_EQ(loose->getParticleCount(), 0);
    EXPECT_FALSE(loose->isActive());
}

TEST_F(ParticleTest, AutoRemoveTakesItOutOnceFromInsideItsOwnStep) {
    // The menu's burst: 100 particles, 0.5 s, life 0.8 s, removed when finished.
    auto burst = ParticleExplosion::create(100);
    burst->setDuration(0.5f);
    burst->setLife(0.8f);
    burst->setLifeVar(0);
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setPosVar({30, 10});
    burst->setStartSpin(360);
    burst->setTangentialAccel(100);
    burst->setBlendAdditive(true);
    burst->setAutoRemoveOnFinish(true);
    auto sibling = eng::Node::create<eng::Node>();
    scene->addChild(sibling);
    scene->addChild(burst);
    // A weak pointer shows when the emitter is freed without keeping it alive itself.
    std::weak_ptr<ParticleSystem> watch = burst;
    burst.reset();  // the scene holds the only reference
    // All 100 leave in the first 0.1 s; the count stays full, so none follow.
    advance(0.85);
    ASSERT_FALSE(watch.expired()) << "the last particles live until 0.1 + 0.8 s";
    EXPECT_GT(watch.lock()->getParticleCount(), 0);
    // The clock now reaches 0.95 s, past the 0.9 s at which the last particles die.
    advance(0.1);
    EXPECT_TRUE(watch.expired()) << "gone with its parent's reference";
    EXPECT_EQ(scene->getChildren().size(), 1u);
    // The removal happens while the scene is being stepped, and it must leave the other child in
    // place.
    EXPECT_EQ(scene->getChildren().front(), sibling);
    // A further second shows that nothing else is taken out later.
    advance(1.0);
    EXPECT_EQ(scene->getChildren().size(), 1u);
}

TEST_F(ParticleTest, NeverMoreAliveThanItsCount) {
    auto flower = ParticleFlower::create(10);
    // Long lives let the live count climb until only the limit holds it back.
    flower->setLife(5);
    auto explosion = ParticleExplosion::create(100);
    explosion->setDuration(2);
    explosion->setLife(5);
    scene->addChild(flower);
    scene->addChild(explosion);
    // The peaks are compared for equality: the limit must be reached as well as never passed.
    int flowerMost = 0, explosionMost = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        flowerMost = std::max(flowerMost, flower->getParticleCount());
        explosionMost = std::max(explosionMost, explosion->getParticleCount());
    }
    EXPECT_EQ(flowerMost, 10);
    EXPECT_EQ(explosionMost, 100);
    // 100 particles / 0.1 s = 1000 a second.
    EXPECT_EQ(ParticleExplosion::create(100)->settings().emissionRate, 1000) << "the whole count in 0.1 s";
}

TEST_F(ParticleTest, OneSeedGivesOneBurst) {
    auto run = [this](std::uint32_t seed) {
        // The seed is set before the emitter exists, so everything it draws follows from that
        // seed.
        ParticleSystem::seedEmitters(seed);
        auto burst = ParticleFlower::create();
        burst->setDuration(0.75f);
        burst->setLife(0.5f);
        // Lives spread over 0.5 - 0.45 = 0.05 s to 0.95 s, so different draws show up as different
        // counts.
        burst->setLifeVar(0.45f);  // the live count follows the drawn lives
        scene->addChild(burst);
        auto out = counts(*burst, 60);
        // Taken out so that the next run starts without this burst in the scene.
        burst->removeFromParent();
        return out;
    };
    const auto first = run(3);
    // Whole lists of 60 counts are compared, so a difference in a single frame is enough to tell
    // two runs apart.
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
}

TEST_F(ParticleTest, AdvancesOnlyWhileItsSceneRunsTheOutgoingOneIncluded) {
    auto burst = ParticleFlower::create();
    // Two seconds of emission outlast the fade, so the count can still grow while the scene is
    // going out.
    burst->setDuration(2);
    scene->addChild(burst);
    frame();
    director().stopAnimation();
    advance(0.5);
    EXPECT_EQ(burst->getParticleCount(), 4) << "a stopped loop moves nothing";
    director().startAnimation();

    director().replaceScene(eng::Transition::fade(1.0, eng::Scene::create()));
    // The transition begins within this frame, which is why the state is checked after it.
    frame();
    ASSERT_TRUE(director().isInTransition());
    const int before = burst->getParticleCount();
    advance(0.5);
    EXPECT_GT(burst->getParticleCount(), before) << "the outgoing scene still runs";
    // 0.5 + 0.6 = 1.1 s, past the end of the one-second fade.
    advance(0.6);
    ASSERT_FALSE(director().isInTransition());
    // The test still holds the burst, so its count can be read after its scene has gone out.
    const int after = burst->getParticleCount();
    advance(0.5);
    EXPECT_EQ(burst->getParticleCount(), after) << "released with its scene";
}

TEST_F(ParticleTest, ATextureLessEmitterStillFinishes) {
    // Having nothing to draw must not stop the particles from ageing, or the emitter would never
    // finish and remove itself.
    auto burst = ParticleExplosion::create(20);
    burst->setAutoRemoveOnFinish(true);
    ASSERT_FALSE(burst->getTexture());
    scene->addChild(burst);
    advance(2.0);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_TRUE(burst->isFinished());
}

}  // namespace
}  // namespace kaltest
