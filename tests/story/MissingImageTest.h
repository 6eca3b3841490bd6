#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

// A fixture over a copy of the generated tree with one image taken out of
// gfx/, removed again after the test.
template <typename Base>
class MissingImageTest : public Base {
protected:
    void TearDown() override {
        std::filesystem::remove_all(tree_);
        Base::TearDown();
    }
    void useTreeWithout(const char* image) {
        std::filesystem::remove_all(tree_);
        std::filesystem::copy(std::filesystem::absolute("placeholder-resources"), tree_,
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(std::filesystem::remove(tree_ / "gfx" / image));
        eng::TextureCache::getInstance().removeAll();
        eng::FileUtils::getInstance().setResourceRoot(tree_.string());
    }
    int standInLines() const {
        int n = 0;
        for (const auto& l : this->logLines) n += l.find("stand-in") != std::string::npos;
        return n;
    }

    std::filesystem::path tree_ =
        std::filesystem::temp_directory_path() / ("kal-missing-image-" + std::to_string(::getpid()));
};

}  // namespace kaltest
