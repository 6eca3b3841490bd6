#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/media/Screenshot.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "services/OrviRes.h"
#include "tests/services/ServicesStore.h"

namespace kaltest {

// The services' temporary roots and store, with OrviRes back at its values
// at load and the image caches empty before and after every case (the root's
// path is the same for every case).
class ImagesTest : public kaltest::ServicesStore {
protected:
    void SetUp() override {
        ServicesStore::SetUp();
        clear();
    }
    void TearDown() override {
        eng::HostRuntime::getInstance().useDesktopHost();
        clear();
        ServicesStore::TearDown();
    }
    // The device answers the capability question with code.
    std::shared_ptr<eng::RecordingHost> capability(int code) {
        auto host = eng::RecordingHost::install();
        host->add("com/orvikarya/wrapper/FenwaWrapper", "getDeviceCapabilityCode", "()I",
                  eng::RecordingHost::returnsInt(code));
        return host;
    }
    static void clear() {
        OrviRes::resetForTests();
        eng::SpriteFrameCache::getInstance().removeAll();
        eng::TextureCache::getInstance().removeAll();
    }

    std::filesystem::path res() const { return root / "res"; }
    // Writes a file below the resource root, creating its folders.
    void writeResource(const std::string& name, const std::string& data) {
        const auto path = res() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << data;
    }
    // A w x h opaque PNG below the resource root.
    void writePng(const std::string& name, int w, int h) {
        const auto path = res() / name;
        std::filesystem::create_directories(path.parent_path());
        eng::Screenshot::Pixels pixels{w, h,
                                       std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200)};
        ASSERT_TRUE(eng::Screenshot::savePNG(pixels, path.string()));
    }
    // "HILANG" lines: what was looked for on disk and missing.
    int reported() const {
        int n = 0;
        for (const auto& l : logs) n += l.rfind("HILANG", 0) == 0;
        return n;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : logs) n += l == line;
        return n;
    }
};

}  // namespace kaltest
