#include <filesystem>

#include "StoryTest.h"
#include "support/BlackPng.h"

namespace kaltest {
namespace {

// Page one over a copy of the generated tree whose background is a valid
// image far beyond the texture limit: refused, and the page stands without it.
class OversizedImageTest : public StoryTest {};

TEST_F(OversizedImageTest, AnImageBeyondTheTextureLimitLeavesAnEmptyNodeAndOneLine) {
    const auto tree =
        std::filesystem::temp_directory_path() / ("kal-oversized-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tree);
    std::filesystem::copy(std::filesystem::absolute("placeholder-resources"), tree,
                          std::filesystem::copy_options::recursive);
    writeBlackPng((tree / "gfx/Scene01/BackgroundScene1.jpg").string(), 20000, 20000);
    eng::TextureCache::getInstance().removeAll();
    eng::FileUtils::getInstance().setResourceRoot(tree.string());

    auto* page = open();
    std::filesystem::remove_all(tree);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->pictures.empty());
    EXPECT_EQ(page->pictures[0]->getTexture(), nullptr) << "an empty node where the background would be";
    EXPECT_NE(page->pictures[1]->getTexture(), nullptr);
    int refused = 0;
    for (const auto& line : logLines)
        refused += line.find("larger than the texture limit") != std::string::npos;
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(logged("HILANG")) << "the file is there";
    advance(1.0);
}

}  // namespace
}  // namespace kaltest
