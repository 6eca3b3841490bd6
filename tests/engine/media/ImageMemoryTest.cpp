/*
 * Checks when decoded pixels live in main memory and when only the GPU has them. A texture from a
 * file may drop its pixels after upload, because it can decode the file again, while one made in
 * memory must keep them. show() draws a texture over a blue layer, which triggers the upload and
 * makes blending visible. The prefetcher decodes files ahead of use, its results enter the texture
 * cache, and later frames upload them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "MediaFixture.h"
#include "engine/core/Layer.h"
#include "engine/media/ImagePrefetcher.h"
#include "engine/media/TextureCache.h"

namespace kaltest {
namespace {

using eng::Color4B;

class ImageMemoryTest : public MediaFixture {
protected:
    eng::TextureCache& textures() { return eng::TextureCache::getInstance(); }
    // Starts from a reset engine each time, so successive calls do not pile up sprites. The caller
    // keeps its own reference to the texture and can inspect it after the frame is drawn.
    void show(const eng::TexturePtr& texture, unsigned char opacity = 255) {
        resetEngine();
        auto scene = runScene();
        scene->addChild(eng::LayerColor::create({0, 0, 255, 255}));
        auto sprite = eng::Sprite::createWithTexture(texture);
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        sprite->setOpacity(opacity);
        scene->addChild(sprite);
        draw();
    }
    // Hands the name back so that a caller can pass it straight on. JPEG has no alpha channel, so
    // the fill's alpha of 255 is not stored.
    std::string writeJpeg(const std::string& name, Color4B c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        IMG_SaveJPG(s, (dir_ / name).c_str(), 95);
        SDL_FreeSurface(s);
        return name;
    }
};

TEST_F(ImageMemoryTest, AFilesPixelsAreFreedAfterUploadAndDecodedAgainWhenAskedFor) {
    writePng("p.png", 8, 8, [](int x, int y) {
        return Color4B{static_cast<unsigned char>(x * 30), 90, static_cast<unsigned char>(y * 30), 255};
    });
    auto file = textures().addImage("p.png");
    ASSERT_TRUE(file);
    // A copy and not a reference, since the texture releases its own bytes when it is drawn.
    const std::vector<std::uint8_t> decoded = file->pixels();
    show(file);
    EXPECT_FALSE(file->hasPixels()) << "the GPU holds the only copy";
    // Half a point right of and below the centre is the texel in column 4, row 4 from the top, so
    // red and blue are 4 * 30 = 120. The tolerance of 20 stays below the step of 30 between
    // neighbouring texels.
    EXPECT_TRUE(near(pixel(kWidth / 2.0f + 0.5f, kHeight / 2.0f - 0.5f), {120, 90, 120, 255}, 20));
    EXPECT_EQ(file->pixels(), decoded) << "decoded again, the same";
    EXPECT_TRUE(file->hasPixels());

    // Pixels made in memory cannot come back: they stay.
    auto made = solid(8, 8, {10, 200, 10, 255});
    show(made);
    EXPECT_TRUE(made->hasPixels());
    EXPECT_TRUE(near(pixel(kWidth / 2.0f, kHeight / 2.0f), {10, 200, 10, 255}));
}

TEST_F(ImageMemoryTest, OpaquePicturesAreToldFromTheirPixelsAndStillBlendBelowFullOpacity) {
    struct Case {
        const char* name;
        unsigned char alpha;  // of one pixel of a PNG; 0: a JPEG
        bool opaque;
    };
    for (const Case c :
         {Case{"full.png", 255, true}, Case{"one.png", 254, false}, Case{"jpeg.jpg", 0, true}}) {
        SCOPED_TRACE(c.name);
        if (c.alpha) {
            writePng(c.name, 4, 4, [&](int x, int y) {
                // x + y is 0 only for the first texel, so c.alpha applies to that one alone. A
                // single alpha of 254 among fifteen texels of 255 must already make the picture
                // count as not opaque.
                return Color4B{255, 0, 0, x + y ? std::uint8_t{255} : c.alpha};
            });
        } else {
            writeJpeg(c.name, {255, 0, 0, 255});
        }
        auto t = textures().addImage(c.name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->isOpaque(), c.opaque);
    }
    auto jpeg = textures().addImage("jpeg.jpg");
    show(jpeg);
    EXPECT_TRUE(near(pixel(kWidth / 2.0f, kHeight / 2.0f), {255, 0, 0, 255}, 8));
    show(jpeg, 128);
    // Half opacity leaves 255 * 128 / 255 = 128 of the red and lets 127 of the blue through. If
    // being opaque switched blending off regardless of the node's opacity, the result would be
    // full red.
    EXPECT_TRUE(near(pixel(kWidth / 2.0f, kHeight / 2.0f), {128, 0, 127, 255}, 8)) << "half over the blue";
}

TEST_F(ImageMemoryTest, ImagesDecodedAheadAreCachedThenUploadedByTheFrames) {
    std::vector<std::string> names;
    for (int k = 0; k < 6; ++k) {
        names.push_back("ahead" + std::to_string(k) + ".png");
        writePng(names.back(), 4, 4, [](int, int) { return Color4B{0, 255, 0, 255}; });
    }
    names.push_back("missing.png");
    auto& ahead = eng::ImagePrefetcher::getInstance();
    ahead.prefetch(names);
    // Without this wait the number of cached images would depend on how far the decoding had got.
    ahead.waitIdle();
    EXPECT_EQ(textures().size(), 6u) << "the missing one is left to the page, and its log line";
    auto first = textures().get(names[0]);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->hasPixels());
    EXPECT_EQ(textures().addImage(names[0]), first) << "no second decode";
    // A few a frame go to the GPU, and then keep no second copy.
    show(solid(2, 2, {0, 0, 0, 255}));
    show(solid(2, 2, {0, 0, 0, 255}));
    for (const auto& name : names) {
        // The name of the missing file is in the list as well; it has no entry, so it is passed
        // over.
        if (auto t = textures().get(name)) {
            EXPECT_FALSE(t->hasPixels()) << name;
        }
    }
    EXPECT_TRUE(ahead.takeDecoded(100).empty());

    // Work queued before the cache is emptied puts nothing back.
    textures().removeAll();
    // The order matters: the request is made first and the cache emptied while that work may still
    // be running, so results finishing afterwards must be discarded.
    ahead.prefetch(names);
    textures().removeAll();
    ahead.waitIdle();
    EXPECT_EQ(textures().size(), 0u);
    // The prefetcher is shared by the whole process, so anything it still holds is taken out
    // before the test ends.
    ahead.takeDecoded(100);
}

}  // namespace
}  // namespace kaltest
