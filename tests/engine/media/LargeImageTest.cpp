/*
 * Checks that images beyond the texture size limit are refused, where possible from the header
 * before anything is decoded. The fixture collects log lines in lines_ and remembers the limit,
 * because one test lowers it for the whole process. Files are written to the scratch folder, read
 * by full path through ImageHeader and loaded by bare name through TextureCache, which finds them
 * through the resource root.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/core/Log.h"
#include "engine/media/ImageHeader.h"
#include "engine/media/SpriteLoader.h"
#include "engine/media/TextureCache.h"
#include "support/BlackPng.h"
#include "support/PeakMemory.h"

namespace kaltest {
namespace {

class LargeImageTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        if (HasFatalFailure()) return;
        eng::Log::setSink([this](eng::LogPriority, const std::string& tag, const std::string& message) {
            lines_.push_back(tag + ": " + message);
        });
    }
    // Runs after failed tests too. The sink captures this fixture and must go before it is
    // destroyed, and the shared limit must be back before another test loads images.
    void TearDown() override {
        eng::Log::setSink({});
        eng::TextureCache::setMaxTextureSize(limit_);
        MediaFixture::TearDown();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::vector<std::string> lines_;
    // Read while the fixture is constructed, so before a test body can lower the limit.
    const int limit_ = eng::TextureCache::getMaxTextureSize();
};

TEST_F(LargeImageTest, APngBeyondTheLimitIsRefusedFromItsHeaderWithOneLine) {
    writeBlackPng(path("huge.png"), 20000, 20000);
    // The file itself is under 1 MiB, so reading it cannot account for much of the 64 MiB
    // allowance below.
    ASSERT_LT(std::filesystem::file_size(dir_ / "huge.png"), 1u << 20);
    EXPECT_EQ(eng::ImageHeader::read(path("huge.png"))->width, 20000);
    const long before = peakKilobytes();
    EXPECT_FALSE(eng::TextureCache::getInstance().addImage("huge.png"));
    EXPECT_FALSE(eng::SpriteLoader::create("huge.png")) << "so the caller shows its empty node";
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "never decoded: that would take 1.6 GB";
    // The refusal is not remembered between loads: addImage and SpriteLoader::create each report
    // it.
    ASSERT_EQ(lines_.size(), 2u) << "one line a load";
    EXPECT_EQ(lines_[0], "TextureCache: image " + path("huge.png") +
                             " is 20000 x 20000, larger than the texture limit of " + std::to_string(limit_) +
                             ": not loaded");
}

TEST_F(LargeImageTest, EachFormatIsMeasuredAgainstTheLimit) {
    // At 12, the rows cover excess width (16 x 4), excess height (4 x 16) and the exact limit (12
    // x 12), which still loads.
    eng::TextureCache::setMaxTextureSize(12);
    writePng("wide.png", 16, 4, [](int, int) { return eng::Color4B{9, 9, 9, 255}; });
    writePng("fits.png", 12, 12, [](int, int) { return eng::Color4B{9, 9, 9, 255}; });
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SaveJPG(s, path("tall.jpg").c_str(), 90), 0);
    ASSERT_EQ(SDL_SaveBMP(s, path("tall.bmp").c_str()), 0) << "no header read: measured once decoded";
    SDL_FreeSurface(s);
    // A progressive frame header after an application segment, nothing after it.
    std::ofstream(path("header.jpg"), std::ios::binary)
        .write("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xFF\xC2\x00\x0B\x08\x4E\x20\x00\x0A\x01\x01\x11\x00", 22);
    // No picture at all: the header gives no dimensions and the load fails, again with one log
    // line.
    std::ofstream(path("text.png")) << "not an image";

    struct Row {
        const char* name;
        bool loads;
        std::optional<eng::ImageHeader::Dimensions> header;
    };
    const Row rows[] = {
        {"wide.png", false, eng::ImageHeader::Dimensions{16, 4}},
        {"fits.png", true, eng::ImageHeader::Dimensions{12, 12}},
        {"tall.jpg", false, eng::ImageHeader::Dimensions{4, 16}},
        {"header.jpg", false, eng::ImageHeader::Dimensions{10, 20000}},
        {"tall.bmp", false, std::nullopt},
        {"text.png", false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lines_.clear();
        const auto header = eng::ImageHeader::read(path(row.name));
        ASSERT_EQ(header.has_value(), row.header.has_value());
        if (header) {
            EXPECT_EQ(header->width, row.header->width);
            EXPECT_EQ(header->height, row.header->height);
        }
        EXPECT_EQ(static_cast<bool>(eng::TextureCache::getInstance().addImage(row.name)), row.loads);
        // The count spans the header read and the load together, so reading a header must not log
        // a line of its own on top of the refusal.
        EXPECT_EQ(lines_.size(), row.loads ? 0u : 1u);
    }
}

}  // namespace
}  // namespace kaltest
