#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace kaltest {

// This folder's data/. The suite names the source tree: a compiler cache may
// have made __FILE__ relative to a folder the tests do not run in.
inline std::filesystem::path dataFolder() {
    const char* source = std::getenv("KAL_TEST_SOURCE_DIR");
    if (source && *source) return std::filesystem::path(source) / "tests" / "engine" / "system" / "data";
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

// The manual clock at 0 and the log captured, for every test.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::getInstance().reset();
        eng::Log::setSink([this](eng::LogPriority, const std::string& tag, const std::string& msg) {
            logLines.push_back(tag + ": " + msg);
        });
    }
    void TearDown() override {
        eng::Log::setSink({});
        eng::Clock::getInstance().reset();
    }
    void advance(double seconds) { eng::Clock::getInstance().advance(seconds); }
    int countLogged(const std::string& needle) const {
        int n = 0;
        for (const auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }

    std::vector<std::string> logLines;
};

}  // namespace kaltest
