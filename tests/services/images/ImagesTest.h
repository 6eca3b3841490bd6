#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/OrviRes.h"
#include "tests/services/ServicesStore.h"

namespace imagestest {

// The services' temporary roots and store, with OrviRes back at its values
// at load before and after every case.
class ImagesTest : public kaltest::ServicesStore {
protected:
    void SetUp() override {
        ServicesStore::SetUp();
        OrviRes::resetForTests();
    }
    void TearDown() override {
        OrviRes::resetForTests();
        ServicesStore::TearDown();
    }

    std::filesystem::path res() const { return root / "res"; }
    // Writes a file below the resource root, creating its folders.
    void writeResource(const std::string& name, const std::string& data) {
        const auto path = res() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << data;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : logs) n += l == line;
        return n;
    }
};

}  // namespace imagestest
