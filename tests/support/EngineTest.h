/*
 * Resets the shared director before and after each test and collects the log lines in between,
 * while tests move time on by stepping frames through frame() and advance().
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace kaltest {

// A fresh engine on the manual clock for every test, with the log captured.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        eng::Director::getInstance().reset();
        eng::Log::setSink([this](eng::LogPriority, const std::string& tag, const std::string& msg) {
            logLines.push_back(tag + ": " + msg);
        });
    }
    void TearDown() override {
        eng::Director::getInstance().reset();
        // The sink holds this fixture's address, so it has to be replaced before the fixture is
        // destroyed.
        eng::Log::setSink({});
    }

    eng::Director& director() { return eng::Director::getInstance(); }
    double now() const { return eng::Clock::getInstance().now(); }
    void frame(double dt = kFrame) { eng::Director::getInstance().step(dt); }
    // Steps whole frames covering `seconds`.
    void advance(double seconds, double dt = kFrame) {
        // Rounds to the nearest frame: 0.02 s at the default step is 1.2 frames, so one step.
        const long n = std::lround(seconds / dt);
        for (long i = 0; i < n; ++i) frame(dt);
    }
    // Lines are kept as "tag: message", so a needle may span both.
    bool logged(const std::string& needle) const {
        for (const auto& l : logLines) {
            if (l.find(needle) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logLines;
};

}  // namespace kaltest
