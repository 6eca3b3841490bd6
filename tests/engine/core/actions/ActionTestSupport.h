/*
 * Gives action tests a running scene with a sprite, and steps the shared director by a fixed
 * sixtieth of a second.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace kaltest {

// A running scene with one sprite on the engine's manual clock.
class ActionSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        eng::Director::getInstance().reset();
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene);
        node = eng::Sprite::createEmpty();
        scene->addChild(node);
    }
    // Resets again so that no scene carries over into the next test.
    void TearDown() override { eng::Director::getInstance().reset(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::getInstance().step(kFrame);
    }
    // Rounds because the division may land just under a whole number, where truncating would lose
    // a frame; 0.5 s gives 30.
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    eng::Scene::Ptr scene;
    eng::Sprite::Ptr node;
};

}  // namespace kaltest
