/*
 * Writes the page picker's preview pictures into a fresh temporary folder, loads them back and
 * fails if two share a fill colour. The fixture owns the folder, which is removed before and after
 * the test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/ResourceRegistry.h"
#include "tools/PlaceholderTree.h"

namespace kaltest {
namespace {

namespace fs = std::filesystem;

class PlaceholderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kal-placeholders-" + std::to_string(getpid()));
        // Files left by an earlier run under the same process id would count as kept, and the
        // check for twelve written would fail.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The colour a placeholder's shape is filled with, above its label.
    static std::tuple<int, int, int> fillOf(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // No real channel is negative, so -1 marks a picture that could not be read.
        if (!loaded) return {-1, -1, -1};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!s) return {-1, -1, -1};
        // For a single shape, a sixth of the way down the middle column is inside the dark rim yet
        // above the label, which starts a quarter down.
        const auto* row = static_cast<const Uint8*>(s->pixels) + s->h / 6 * s->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[s->w / 2];
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        SDL_FreeSurface(s);
        return {r, g, b};
    }

    fs::path root;
};

// The page picker shows twelve previews named alike but for the page number:
// each placeholder must look like its own page's.
TEST_F(PlaceholderTreeTest, PreviewsOfTwelvePagesAreToldApart) {
    std::vector<ResourceRegistry::Entry> previews;
    for (const auto& e : ResourceRegistry::all()) {
        if (e.path.starts_with("gfx/PreviewScene")) previews.push_back(e);
    }
    ASSERT_EQ(previews.size(), 12u);
    const auto result = PlaceholderTree(root.string()).write(previews);
    ASSERT_EQ(result.written, 12);
    std::map<std::tuple<int, int, int>, std::string> byColour;
    for (const auto& e : previews) {
        const auto colour = fillOf(root / e.path);
        ASSERT_NE(std::get<0>(colour), -1) << e.path;
        // A colour already present is not replaced, so the message can name the earlier page that
        // has it.
        const auto [it, added] = byColour.emplace(colour, e.path);
        EXPECT_TRUE(added) << e.path << " looks like " << it->second;
    }
}

}  // namespace
}  // namespace kaltest
