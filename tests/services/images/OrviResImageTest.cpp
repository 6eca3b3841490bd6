#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/SpriteFrameCache.h"
#include "services/OrviRes.h"
#include "services/OrviUserData.h"
#include "tests/services/images/ImagesTest.h"

namespace kaltest {

namespace {

const std::string kBackground = "Scene01/BackgroundScene1.jpg";

// Holds one frame at (4, 8), 20 x 10 in size; an origin other than zero shows whether it is added
// to a rectangle.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>tombol.png</key><dict><key>frame</key><string>{{4,8},{20,10}}</string></dict>
</dict></dict></plist>)";

using OrviResImageTest = ImagesTest;

TEST_F(OrviResImageTest, MissingImagesAreReportedWithTheirFullPath) {
    // With double resources the code 1 picks sd_res, while 0 and 2 pick hd_res. Raw drops gfx but
    // keeps the resolution folder, and it goes to a file in the atlas and other modes too. For
    // example, pack/ with code 2 gives pack/hd_res/gfx/ and the name.
    const struct {
        const char* why;
        int mode;
        bool raw;
        const char* respath;
        int capability;  // -1: single resources
        std::string path;
    } cases[] = {
        {"image folder", 0, false, "", -1, "gfx/" + kBackground},
        {"raw", 0, true, "", -1, kBackground},
        {"resources path", 0, false, "/sd/Resources/", -1, "/sd/Resources/gfx/" + kBackground},
        {"small screens", 0, false, "", 1, "sd_res/gfx/" + kBackground},
        {"other screens", 0, false, "", 0, "hd_res/gfx/" + kBackground},
        {"large screens", 0, false, "pack/", 2, "pack/hd_res/gfx/" + kBackground},
        {"atlas mode, raw", 1, true, "", -1, kBackground},
        {"atlas mode, raw, small screens", 1, true, "", 1, "sd_res/" + kBackground},
        {"other mode, raw", 7, true, "", -1, kBackground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The reset comes first because it would undo the settings below.
        OrviRes::resetForTests();
        OrviRes::mode = c.mode;
        OrviRes::respath = c.respath;
        OrviRes::USING_DOUBLE_RESOURCES = c.capability >= 0;
        if (c.capability >= 0) capability(c.capability);
        // Starts the flag at true, so the false read at the end must come from this call.
        OrviUserData::SaveBoolData("assetLoaded", true);
        logs.clear();
        EXPECT_EQ(OrviRes::createSprite(kBackground, c.raw), nullptr);
        // Compares the whole log, so a second line of any kind fails.
        EXPECT_EQ(logs, std::vector<std::string>{"HILANG " + c.path});
        EXPECT_FALSE(OrviUserData::LoadBoolData("assetLoaded", true));
    }
}

TEST_F(OrviResImageTest, EveryCallReportsAndAsksTheDeviceAgain) {
    auto host = capability(1);
    OrviRes::USING_DOUBLE_RESOURCES = true;
    EXPECT_EQ(OrviRes::createSprite("a.png", false), nullptr);
    EXPECT_EQ(OrviRes::createSprite("a.png", false), nullptr);
    EXPECT_EQ(count("HILANG sd_res/gfx/a.png"), 2);
    // Two calls for the same name ask the device twice: neither the answer nor the failure is
    // remembered.
    EXPECT_EQ(host->calls().size(), 2u);
}

TEST_F(OrviResImageTest, ImagesComeFromTheFilesTheNamesStandFor) {
    // The two files differ in size, so the content size tells which one was taken.
    writePng("gfx/" + kBackground, 8, 6);
    writePng(kBackground, 4, 2);
    auto sprite = OrviRes::createSprite(kBackground, false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 6));
    auto raw = OrviRes::createSprite(kBackground, true);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->getContentSize(), eng::Size(4, 2));
    OrviRes::initSprite(sprite, kBackground, true);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 2));
    EXPECT_TRUE(logs.empty());
}

TEST_F(OrviResImageTest, InitSpriteNeitherReportsNorFlagsAndOtherModesLeaveTheImage) {
    writePng("gfx/a.png", 8, 6);
    writePng("b.png", 4, 2);
    auto sprite = OrviRes::createSprite("a.png", false);
    ASSERT_NE(sprite, nullptr);
    OrviUserData::SaveBoolData("assetLoaded", true);
    OrviRes::initSprite(sprite, "hilang.png", false);
    EXPECT_EQ(reported(), 0);
    EXPECT_TRUE(OrviUserData::LoadBoolData("assetLoaded", false));

    OrviRes::mode = 2;
    OrviRes::initSprite(sprite, "b.png", false);
    // Mode 2 without raw loads nothing, so the picture from mode 0 stays at 8 x 6; raw still goes
    // to the file.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 6));
    OrviRes::initSprite(sprite, "b.png", true);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 2));
}

TEST_F(OrviResImageTest, AtlasModeUsesLoadedFramesAndOtherModesMakeNothing) {
    writeResource("tpack/ui.plist", kAtlas);
    writePng("tpack/ui.png", 32, 32);
    OrviRes::loadTexturePack("ui");  // mode 0: nothing loads
    EXPECT_EQ(eng::SpriteFrameCache::getInstance().getSpriteFrameByName("tombol.png"), nullptr);

    OrviRes::mode = 1;
    // The mode alone is not enough: the pack must be loaded before its frames are found.
    EXPECT_EQ(OrviRes::createSprite("tombol.png", false), nullptr);
    OrviRes::loadTexturePack("ui");
    auto sprite = OrviRes::createSprite("tombol.png", false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 10));
    auto frame = OrviRes::getSpriteFrameWithAdditionalRect("tombol.png", {1, 2, 5, 3});
    ASSERT_NE(frame, nullptr);
    // The rectangle is relative to the frame: (4 + 1, 8 + 2) gives the origin (5, 10), and the
    // size 5 x 3 is taken as given.
    EXPECT_EQ(frame->rect, eng::Rect(5, 10, 5, 3));
    EXPECT_EQ(frame->texture, sprite->getTexture());
    EXPECT_EQ(OrviRes::getSpriteFrameWithAdditionalRect("lain.png", {1, 2, 5, 3}), nullptr);

    OrviRes::unloadTexturePack("ui");
    EXPECT_EQ(OrviRes::createSprite("tombol.png", false), nullptr);
    // A frame that is not in the cache gives null without a report, unlike a missing file.
    EXPECT_EQ(reported(), 0);

    OrviRes::mode = 2;
    writePng("gfx/a.png", 2, 2);
    // The file exists, so the null comes from the mode and not from a missing picture.
    EXPECT_EQ(OrviRes::createSprite("a.png", false), nullptr);
    EXPECT_EQ(OrviRes::getSpriteFrameWithAdditionalRect("gfx/a.png", {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(reported(), 0);
}

TEST_F(OrviResImageTest, AMissingAtlasIsReportedAndNotRequested) {
    OrviRes::mode = 1;
    OrviRes::respath = "pack/";
    OrviRes::loadTexturePack("ui");
    // The reported path has no extension, while the cache is asked below with .plist added.
    EXPECT_EQ(logs, std::vector<std::string>{"HILANG pack/tpack/ui"});
    EXPECT_FALSE(OrviUserData::LoadBoolData("assetLoaded", true));
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("pack/tpack/ui.plist"));
}

// A single image has no frame origin to add, so the rectangle passes through unchanged. The path
// is respath and name, without the gfx folder.
TEST_F(OrviResImageTest, SingleImageFramesTakeTheRectangleAsGiven) {
    writePng("pack/bg.png", 16, 16);
    OrviRes::respath = "pack/";
    auto frame = OrviRes::getSpriteFrameWithAdditionalRect("bg.png", {2, 3, 4, 5});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, eng::Rect(2, 3, 4, 5));
    EXPECT_EQ(frame->texture->width(), 16);
    EXPECT_EQ(OrviRes::getSpriteFrameWithAdditionalRect("none.png", {2, 3, 4, 5}), nullptr);
}

TEST(OrviResPaths, FolderPart) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {{"a/b/c.png", "a/b"}, {"c.png", "c.png"}, {"dir/", "dir"}, {"a\\b.png", "a"},
                 {"a/b\\c", "a/b"},    {"/c", ""},         {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OrviRes::basename(c.path), c.folder);
    }
}

// Paths of 2 and 4 characters give way to the stored value on the next call; once the 8 characters
// of /sd/Res/ have been read, a later change in the store is not seen.
TEST_F(OrviResImageTest, ShortStoredResourcesPathsAreReadAgainOnEveryCall) {
    OrviUserData::SaveStringData("resourcespath", "ab");
    EXPECT_EQ(OrviRes::getResourcesPath(), "ab");
    OrviUserData::SaveStringData("resourcespath", "abcd");
    EXPECT_EQ(OrviRes::getResourcesPath(), "abcd");
    OrviUserData::SaveStringData("resourcespath", "/sd/Res/");
    EXPECT_EQ(OrviRes::getResourcesPath(), "/sd/Res/");
    OrviUserData::SaveStringData("resourcespath", "/other/");
    EXPECT_EQ(OrviRes::getResourcesPath(), "/sd/Res/");
}

TEST_F(OrviResImageTest, FontsAreTakenFromUnderTheResourcesPath) {
    OrviRes::respath = "pack/";
    const auto ttf = OrviRes::createLabelTTF("Halo", "fonts/Arial.ttf", 20, {100, 40},
                                             eng::TextHAlignment::Center, eng::TextVAlignment::Bottom);
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getFontConfig().fontFilePath, "pack/fonts/Arial.ttf");
    EXPECT_EQ(ttf->getDimensions(), eng::Size(100, 40));
    EXPECT_EQ(ttf->getVerticalAlignment(), eng::TextVAlignment::Bottom);
    const auto configured = OrviRes::createLabelTTF(eng::FontConfig{"fonts/ARLRDBD.TTF", 30}, "Halo",
                                                    eng::TextHAlignment::Right, 80);
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->getFontConfig(), (eng::FontConfig{"pack/fonts/ARLRDBD.TTF", 30}));
    EXPECT_EQ(configured->getMaxLineWidth(), 80);
    const auto system = OrviRes::createLabelSystemFont("Halo", "Arial", 12, {}, eng::TextHAlignment::Left,
                                                       eng::TextVAlignment::Top);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getSystemFontName(), "pack/Arial");
}

}  // namespace
}  // namespace kaltest
