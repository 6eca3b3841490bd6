/*
 * Gives the bridge tests a common setting: SetUp swaps in a recording host and a sink that stores
 * log lines, and TearDown puts the former sink and the desktop host back. Tests add methods to
 * host, run bridge code, then read its calls and logged().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/OrviAds.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"

namespace kaltest {

// A recording host installed for the test, fresh ad statics, an empty engine
// and the log lines captured.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host = eng::RecordingHost::install();
        OrviAds::resetForTests();
        eng::Director::getInstance().reset();
        previous_ =
            eng::Log::setSink([this](eng::LogPriority p, const std::string&, const std::string& message) {
                std::lock_guard<std::mutex> lock(mutex_);
                // Keeps the priority as a prefix, "E " for errors and "I " for everything else,
                // and drops the tag.
                lines_.push_back((p == eng::LogPriority::Error ? "E " : "I ") + message);
            });
    }
    void TearDown() override {
        // The sink goes first because its lambda points at this fixture.
        eng::Log::setSink(previous_);
        eng::HostRuntime::getInstance().useDesktopHost();
        eng::Director::getInstance().reset();
        OrviAds::resetForTests();
    }

    // Returns a copy taken under the lock, so later log lines do not change it.
    std::vector<std::string> logged() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    void clearLog() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }
    // Local references the calling thread still holds.
    static size_t liveRefs() { return eng::HostRuntime::getInstance().currentEnv()->localRefCount(); }

    std::shared_ptr<eng::RecordingHost> host;

private:
    eng::Log::Sink previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace kaltest
