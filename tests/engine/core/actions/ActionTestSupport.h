/*
 * Gives action tests a running scene holding one empty sprite, and moves the director on in fixed
 * steps of 1/60 s, resetting it before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace eng::test {

// A running scene with one sprite on the engine's manual clock.
class ActionSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        Director::getInstance().reset();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
        node = Sprite::createEmpty();
        scene->addChild(node);
    }
    void TearDown() override { Director::getInstance().reset(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance().step(kFrame);
    }
    // Rounds to the nearest frame, since the division may fall just below a whole number: 0.1 s
    // must be six frames, not five.
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Scene::Ptr scene;
    Sprite::Ptr node;
};

}  // namespace eng::test
