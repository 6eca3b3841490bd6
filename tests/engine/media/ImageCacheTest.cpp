/*
 * Checks how image files become shared textures and how a property list names rectangles in one of
 * them. Each test writes its files into the fixture's directory and then loads them by bare name
 * through TextureCache, SpriteLoader or SpriteFrameCache. The cache keeps one texture per file and
 * sprites hold their own reference, so dropping an entry and freeing a texture are separate
 * events. Frames refer to textures that come from the same image cache. Loads that fail are
 * expected to return null or false and leave existing sprites as they were.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "MediaFixture.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/SpriteLoader.h"
#include "engine/media/TextureCache.h"

namespace kaltest {
namespace {

using eng::Color4B;

class ImageCacheTest : public MediaFixture {
protected:
    eng::TextureCache& textures() { return eng::TextureCache::getInstance(); }
    eng::SpriteFrameCache& frames() { return eng::SpriteFrameCache::getInstance(); }
    // Reads one texel from the decoded bytes, with y counted from the top row, unlike pixel(),
    // whose y runs upward. x and y must lie inside the texture, as nothing here checks them.
    Color4B texel(const eng::Texture& t, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * t.width() + x) * 4;
        return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2], t.pixels()[i + 3]};
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a loader opens it.
    void writeText(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
};

TEST_F(ImageCacheTest, PngAndJpegDecodeToRgbaFromTheTop) {
    // The two rows differ in colour and in alpha, so a picture decoded upside down or without its
    // alpha channel is noticed.
    writePng("two.png", 4, 2, [](int, int y) {
        return y == 0 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 128};
    });
    auto png = textures().addImage("two.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 4);
    EXPECT_EQ(png->height(), 2);
    // PNG is lossless, hence the tolerance of 0; the JPEG further down is allowed a difference of
    // 8 for its compression.
    EXPECT_TRUE(near(texel(*png, 1, 0), {255, 0, 0, 255}, 0));
    EXPECT_EQ(texel(*png, 1, 1).a, 128);

    // RGBA32 means the bytes R, G, B, A in memory on either byte order, and SDL_MapRGBA packs the
    // fill colour to suit the surface's format.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SaveJPG(s, (dir_ / "green.jpg").c_str(), 95), 0);
    SDL_FreeSurface(s);
    auto jpg = textures().addImage("green.jpg");
    ASSERT_TRUE(jpg);
    EXPECT_TRUE(near(texel(*jpg, 8, 8), {0, 200, 0, 255}, 8));
}

TEST_F(ImageCacheTest, SamePathSameTextureAndRemovalNeverFreesAShownOne) {
    writePng("a.png", 2, 2, [](int, int) { return Color4B{1, 2, 3, 255}; });
    auto first = textures().addImage("a.png");
    EXPECT_EQ(textures().addImage("a.png"), first);
    EXPECT_EQ(textures().addImage((dir_ / "a.png").string()), first)
        << "relative and full path are one entry";

    auto sprite = eng::SpriteLoader::create("a.png");
    ASSERT_TRUE(sprite);
    // A weak pointer watches the texture without keeping it alive. The test's own reference is
    // dropped next, which leaves only the cache and the sprite as holders.
    std::weak_ptr<eng::Texture> watch = first;
    first.reset();
    textures().removeTextureForKey("a.png");
    EXPECT_FALSE(textures().get("a.png"));
    EXPECT_FALSE(watch.expired()) << "the node still holds it";
    EXPECT_EQ(sprite->getTexture()->width(), 2);
    // The cache entry has already gone, so the sprite held the last reference and the texture must
    // be freed with it.
    sprite.reset();
    EXPECT_TRUE(watch.expired());

    // The file itself is still on disk; removal dropped only the cached texture.
    EXPECT_NE(textures().addImage("a.png"), nullptr) << "loads again after removal";
    EXPECT_FALSE(textures().addImage("missing.png"));
    EXPECT_FALSE(eng::SpriteLoader::create("missing.png"));
}

TEST_F(ImageCacheTest, ChangingTheImageKeepsPlacementAndMirroring) {
    // The two images differ in size, so a change of image can be read from the content size.
    writePng("a.png", 10, 10, [](int, int) { return Color4B{255, 0, 0, 255}; });
    writePng("b.png", 30, 20, [](int, int) { return Color4B{0, 255, 0, 255}; });
    auto sprite = eng::SpriteLoader::create("a.png");
    sprite->setPosition(50, 60);
    sprite->setAnchorPoint({0, 1});
    sprite->setScale(2);
    sprite->setRotation(30);
    sprite->setOpacity(100);
    sprite->setFlippedX(true);
    // Changes the existing sprite in place. Only the content size follows the new image; the
    // placement, opacity and mirroring set above must survive.
    ASSERT_TRUE(eng::SpriteLoader::initWithFile(*sprite, "b.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 20));
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(50, 60));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getRotation(), 30);
    EXPECT_EQ(sprite->getOpacity(), 100);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(eng::SpriteLoader::initWithFile(*sprite, "missing.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 20)) << "a failed change leaves the image";
}

TEST_F(ImageCacheTest, FrameAtlasLoadsNamedFramesAndRemovesThem) {
    writePng("pack.png", 20, 10, [](int x, int) {
        return x < 10 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    // Both spellings of the keys occur, frame with rotated and textureRect with textureRotated,
    // and the image's name is taken from the metadata. {{10,0},{10,10}} holds the origin and then
    // the size, so blue.png becomes Rect(10, 0, 10, 10). The text starts right after the
    // parenthesis because an XML declaration must be the first thing in a document.
    writeText("pack.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>red.png</key>
    <dict><key>frame</key><string>{{0,0},{10,10}}</string><key>rotated</key><false/></dict>
    <key>blue.png</key>
    <dict><key>textureRect</key><string>{{10,0},{10,10}}</string><key>textureRotated</key><false/></dict>
    <key>turned.png</key>
    <dict><key>frame</key><string>{{0,0},{10,10}}</string><key>rotated</key><true/></dict>
  </dict>
  <key>metadata</key>
  <dict><key>format</key><integer>2</integer><key>textureFileName</key><string>pack.png</string></dict>
</dict>
</plist>)");
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("pack.plist"));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("pack.plist"));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("pack.plist"));
    auto blue = frames().getSpriteFrameByName("blue.png");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->rect, eng::Rect(10, 0, 10, 10));
    EXPECT_EQ(blue->texture, textures().get("pack.png")) << "the image comes through the image cache";
    EXPECT_FALSE(frames().getSpriteFrameByName("turned.png")) << "rotated frames are refused";

    auto scene = runScene();
    auto sprite = eng::SpriteLoader::createWithFrameName("blue.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    // The blue frame is the right half of the image, so a sprite that ignored the rectangle's
    // origin would show red here.
    draw();
    EXPECT_TRUE(near(pixel(100, 100), {0, 0, 255, 255}));
    EXPECT_EQ(sprite->getFrameName(), "blue.png");

    frames().removeSpriteFramesFromFile("pack.plist");
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("pack.plist"));
    // Removing the list takes its frames with it, and creating a sprite by one of their names must
    // then fail as well.
    EXPECT_FALSE(frames().getSpriteFrameByName("red.png"));
    EXPECT_FALSE(eng::SpriteLoader::createWithFrameName("red.png"));

    EXPECT_FALSE(frames().addSpriteFramesWithFile("none.plist"));
    // The text stops inside the frames dictionary with its tags still open, so the loader has to
    // report failure for malformed input as it does for an absent file.
    writeText("broken.plist", "<plist><dict><key>frames</key><dict><key>x</key>");
    EXPECT_FALSE(frames().addSpriteFramesWithFile("broken.plist"));
}

}  // namespace
}  // namespace kaltest
