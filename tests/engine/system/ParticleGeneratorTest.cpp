/*
 * Checks that a running particle emitter leaves the shared random sequence alone. The same seed is
 * drawn from twice, once directly and once after an emitter has run in the scene, and the two
 * lists must match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ParticleFlower.h"
#include "engine/core/Scene.h"
#include "engine/system/Random.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::ParticleFlower;

// The emitters of the core against the system's shared generator.
class ParticleTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        director().runWithScene(scene);
    }

    eng::Scene::Ptr scene;
};

TEST_F(ParticleTest, DrawsFromItsOwnGeneratorNotTheSharedEngine) {
    eng::Random::seed(5);
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(eng::Random::uniform(1, 1000));

    eng::Random::seed(5);
    auto burst = ParticleFlower::create();
    burst->setDuration(0.75f);
    burst->setSpeed(300);
    burst->setLife(0.5f);
    burst->setLifeVar(0.2f);
    scene->addChild(burst);
    // One second is longer than the duration of 0.75 s, so the whole emission falls between
    // seeding and drawing.
    advance(1.0);
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) after.push_back(eng::Random::uniform(1, 1000));
    EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace kaltest
