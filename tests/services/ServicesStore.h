#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"
#include "engine/system/SettingsStore.h"
#include "services/OrviUserData.h"

namespace kaltest {

// A fresh writable directory and resource root, the engine's settings on a
// file of the test's own, the encoded store on its fallback key, and the log
// captured.
class ServicesStore : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("kal-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "res");
        std::filesystem::create_directories(root / "rw");
        eng::FileUtils::getInstance().setResourceRoot((root / "res").string());
        eng::FileUtils::getInstance().setWritablePath((root / "rw").string());
        reopenStore();
        eng::Log::setSink(
            [this](eng::LogPriority, const std::string&, const std::string& msg) { logs.push_back(msg); });
        OrviUserData::resetForTests();
        OrviUserData::_setKey();
    }
    void TearDown() override {
        eng::Log::setSink({});
        OrviUserData::resetForTests();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root);
    }

    // As after a restart: what the file holds, nothing more.
    void reopenStore() { eng::SettingsStore::getInstance().open(storeFile().string()); }
    std::filesystem::path storeFile() const { return root / "settings.json"; }

    std::filesystem::path root;
    std::vector<std::string> logs;
};

}  // namespace kaltest
