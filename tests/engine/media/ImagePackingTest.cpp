/*
 * Renders the same scenes with and without atlas packing and requires nearly identical frames.
 * SetUp() writes the source images, a Build function fills a scene from them, and render() runs it
 * under one setting and returns the captured frame with its draw call count. largestDifference()
 * then reduces two frames to one number. Fewer draw calls show that packing took place, and equal
 * pixels show that it did no harm. The last test works through the texture cache and follows one
 * image's place on a page from first use until another image is drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MediaFixture.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite3D.h"
#include "engine/media/ModelLoader.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"

namespace kaltest {
namespace {

using eng::Sprite;
using eng::TexturePtr;

// Small images from files share atlas pages; every use of an image must draw
// what it drew with a texture of its own.
class ImagePackingTest : public MediaFixture {
protected:
    using Load = std::function<TexturePtr(const std::string&)>;
    using Build = std::function<void(eng::Scene&, const Load&)>;

    void SetUp() override {
        MediaFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // checked here before files are written.
        if (HasFatalFailure()) return;
        // Colour changes along both axes, so a cell read off by a texel shows.
        const auto ramp = [](int x, int y) {
            return eng::Color4B{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 4),
                                static_cast<std::uint8_t>(255 - x * 3), 255};
        };
        // In 48 x 56 texels the products stay within a byte: 47 * 5 = 235 for red and 55 * 4 = 220
        // for green, so the colours rise smoothly without wrapping.
        writePng("ramp.png", 48, 56, ramp);
        // A 2 x 2 sheet of 24 x 28 frames, each its own colour with a dark border.
        writePng("sheet.png", 48, 56, [](int x, int y) {
            // fx and fy are the position inside a frame. The dark outline makes it visible when a
            // cut is off by a texel or takes in part of the next frame.
            const int fx = x % 24, fy = y % 28;
            if (fx == 0 || fy == 0 || fx == 23 || fy == 27) return eng::Color4B{20, 20, 20, 255};
            const eng::Color4B colours[4] = {
                {250, 40, 40, 255}, {40, 250, 40, 255}, {40, 40, 250, 255}, {250, 250, 40, 255}};
            // Frames are numbered row by row: x 30, y 40 gives 1 * 2 + 1 = 3, the last colour.
            return colours[(y / 28) * 2 + x / 24];
        });
        // Alpha grows from 0 in one corner to 14 * 17 = 238 in the opposite one, so this image is
        // blended in every texel and a shifted cell changes the result.
        writePng("dot.png", 8, 8, [](int x, int y) {
            return eng::Color4B{255, 255, 255, static_cast<std::uint8_t>((x + y) * 17)};
        });
        writePng("quadrants.png", 40, 40, [](int x, int y) {
            return y < 20 ? (x < 20 ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 0, 255, 255})
                          : (x < 20 ? eng::Color4B{0, 255, 0, 255} : eng::Color4B{255, 255, 255, 255});
        });
        // At 600 texels the ramp passes the range of a byte and wraps, so column 52 has red 260 -
        // 256 = 4. The picture therefore repeats its bands instead of ending in a flat colour.
        writePng("large.png", 600, 20, ramp);
    }

    // Draws the scene `build` makes, with fresh textures, packed or not.
    eng::Screenshot::Pixels render(const Build& build, bool packed, int* drawCalls = nullptr) {
        // The setting is made before the reset and before the scene is built, so that the textures
        // are loaded and drawn entirely under it.
        force(&eng::RenderOptions::packing, packed);
        resetEngine();
        auto scene = runScene();
        const Load load = [](const std::string& name) {
            // Loads the file directly and not through the cache, so two calls with one name give
            // two textures. Without packing they cannot share a draw call.
            return eng::TextureCache::loadImageFile(eng::FileUtils::getInstance().fullPathForFilename(name));
        };
        build(*scene, load);
        // Ten fixed steps let particles spread out. Both renders take the same steps, so moving
        // content reaches the same state in each.
        for (int i = 0; i < 10; ++i) eng::Director::getInstance().step(1.0 / 60);
        draw();
        if (drawCalls) *drawCalls = renderer().drawCallsLastFrame();
        // Packing is switched on again for whatever the test does next, also after a render
        // without it.
        force(&eng::RenderOptions::packing, true);
        // Returned by value, because the next render draws a new frame and the caller compares the
        // two.
        return frame_;
    }

    static int largestDifference(const eng::Screenshot::Pixels& a, const eng::Screenshot::Pixels& b) {
        // Two bytes differ by 255 at most, so 256 marks frames of different size and fails any
        // limit a test could set.
        if (a.rgba.size() != b.rgba.size()) return 256;
        int most = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
        return most;
    }
};

// Returns the sprite it was given, so that placing it and adding it to a scene fit in one
// expression.
Sprite::Ptr at(const Sprite::Ptr& s, float x, float y, float scale) {
    s->setPosition(x, y);
    s->setScale(scale);
    return s;
}

TEST_F(ImagePackingTest, EveryUseOfAnImageDrawsAsWithItsOwnTexture) {
    struct Case {
        const char* name;
        Build build;
        bool fewerDrawCalls;
    };
    const Case cases[] = {
        {"pictures scaled, rotated and mirrored",
         [](eng::Scene& s, const Load& load) {
             // Rotation and uneven scaling make the sampler read between texels, where a
             // neighbouring cell would bleed in at the edges.
             auto a = at(Sprite::createWithTexture(load("ramp.png")), 60, 90, 2.5f);
             a->setRotation(17);
             s.addChild(a);
             auto b = at(Sprite::createWithTexture(load("quadrants.png")), 170, 100, 1.7f);
             b->setFlippedX(true);
             s.addChild(b);
             s.addChild(at(Sprite::createWithTexture(load("ramp.png")), 200, 40, 0.6f));
         },
         true},
        {"frames of a sheet cut in its own pixels",
         [](eng::Scene& s, const Load& load) {
             // One texture serves the four sprites, and their rectangles are in the sheet's own
             // pixels wherever the sheet lies on a page.
             const TexturePtr sheet = load("sheet.png");
             const eng::Rect frames[] = {{0, 0, 24, 28}, {24, 0, 24, 28}, {0, 28, 24, 28}, {24, 28, 24, 28}};
             float x = 30;
             for (const eng::Rect& r : frames) {
                 auto f = Sprite::createWithTexture(sheet);
                 f->setTextureRect(r);
                 s.addChild(at(f, x, 96, 2.2f));
                 // A dot drawn between two frames breaks the run of equal textures, so without
                 // packing the draw calls keep alternating.
                 s.addChild(at(Sprite::createWithTexture(load("dot.png")), x, 150, 2));
                 // A frame is 24 * 2.2 = 52.8 points wide, so steps of 62 keep neighbours apart.
                 x += 62;
             }
         },
         true},
        {"a picture made from another's texture",
         [](eng::Scene& s, const Load& load) {
             auto target = at(Sprite::createWithTexture(load("ramp.png")), 70, 96, 2);
             s.addChild(target);
             s.addChild(at(Sprite::createWithTexture(load("dot.png")), 128, 96, 3));
             // The texture taken from a sprite must still stand for the 48 x 56 image and not for
             // the page that holds it, or the copy would show its neighbours.
             auto copy = at(Sprite::createWithTexture(target->getTexture()), 190, 96, 1.5f);
             copy->setOpacity(180);
             s.addChild(copy);
         },
         true},
        {"a particle burst with an image's texture",
         [](eng::Scene& s, const Load& load) {
             s.addChild(at(Sprite::createWithTexture(load("quadrants.png")), 60, 60, 2));
             s.addChild(at(Sprite::createWithTexture(load("dot.png")), 200, 40, 3));
             auto burst = eng::ParticleFlower::create(30);
             burst->settings().speed = 40;
             // Both renders need the same random sequence, otherwise the particles would differ
             // and the frames could not be compared.
             burst->setRandomSeed(7);
             burst->setTexture(load("ramp.png"));
             burst->setPosition(150, 100);
             s.addChild(burst);
         },
         true},
        {"a bar clipping its picture",
         [](eng::Scene& s, const Load& load) {
             s.addChild(at(Sprite::createWithTexture(load("dot.png")), 40, 40, 4));
             auto bar = eng::ProgressTimer::create(Sprite::createWithTexture(load("ramp.png")));
             // The cut is a share of the image's width, 0.55 * 48 = 26.4 columns, measured inside
             // its cell and not across the page.
             bar->setPercentage(55);
             bar->setPosition(128, 96);
             bar->setScale(2.5f);
             s.addChild(bar);
         },
         true},
        {"a picture wider than a page shares nothing",
         [](eng::Scene& s, const Load& load) {
             s.addChild(at(Sprite::createWithTexture(load("large.png")), 128, 96, 0.4f));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int packedCalls = 0, ownCalls = 0;
        const auto own = render(c.build, false, &ownCalls);
        const auto packed = render(c.build, true, &packedCalls);
        // A difference of 1 is allowed for rounding, since coordinates on a page are computed
        // differently from those in a texture of its own.
        EXPECT_LE(largestDifference(packed, own), 1);
        if (c.fewerDrawCalls) {
            EXPECT_LT(packedCalls, ownCalls);
        } else {
            // With a single picture that is not packed, both settings must do the same work, so
            // the counts are equal.
            EXPECT_EQ(packedCalls, ownCalls);
        }
    }
}

TEST_F(ImagePackingTest, AFrameReachingPastItsImageOrAModelGetsATextureOfItsOwn) {
    // Read past the edge, a shared page would show its neighbours; a texture
    // of its own repeats its edge as before.
    const Build build = [](eng::Scene& s, const Load& load) {
        s.addChild(at(Sprite::createWithTexture(load("dot.png")), 30, 30, 3));
        auto past = Sprite::createWithTexture(load("quadrants.png"));
        // The image is 40 x 40, so this rectangle runs 20 texels past its right edge and 10 past
        // its lower edge.
        past->setTextureRect({20, 20, 40, 30});
        s.addChild(at(past, 100, 96, 2));
        std::string error;
        auto mesh = eng::ModelLoader::parseObj(
            "v -20 -20 0\nv 20 -20 0\nv 20 20 0\nv -20 20 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 "
            "4/4\n",
            error);
        // A failed assertion leaves only this function, not the whole test. It can stand here
        // because the function returns nothing.
        ASSERT_TRUE(mesh) << error;
        auto model = eng::Sprite3D::create(mesh);
        model->setTexture(load("ramp.png"));
        model->setPosition(200, 96);
        model->setScale(1.5f);
        s.addChild(model);
    };
    // The order in which the two arguments are evaluated is not fixed. It does not matter, because
    // render() sets the packing option and resets the engine itself.
    EXPECT_LE(largestDifference(render(build, true), render(build, false)), 1);
}

TEST_F(ImagePackingTest, ACachedImageKeepsItsOwnEntryAndItsCellOutlivesTheCache) {
    auto& cache = eng::TextureCache::getInstance();
    auto scene = runScene();
    const TexturePtr ramp = cache.addImage("ramp.png");
    ASSERT_TRUE(ramp);
    auto shown = at(Sprite::createWithTexture(ramp), 128, 96, 2);
    scene->addChild(shown);
    draw();
    // Counted after the first draw, to be compared once the second image has been drawn.
    const std::size_t pages = renderer().atlasPages();
    const eng::Color4B before = pixel(128, 96);
    EXPECT_EQ(cache.get("ramp.png"), ramp);
    EXPECT_EQ(ramp->width(), 48);
    // The size and rectangle a caller sees are those of the image, even when its texels lie on a
    // larger page.
    EXPECT_EQ(shown->getTextureRect(), eng::Rect(0, 0, 48, 56));

    // Dropped from the cache while a picture shows it: still drawn from its cell.
    cache.removeTexture(ramp);
    EXPECT_FALSE(cache.get("ramp.png"));
    draw();
    // The tolerance is 0 because the same cell is drawn at the same place; any change would mean
    // that its texels were touched.
    EXPECT_TRUE(near(pixel(128, 96), before, 0));

    // Once nothing holds it, a new image takes its room and shows its own pixels.
    shown->removeFromParent();
    // The scene and this pointer both held the sprite, and the sprite holds the texture, so both
    // have to let go before the texture can be freed.
    shown.reset();
    const_cast<TexturePtr&>(ramp).reset();
    const TexturePtr quadrants = cache.addImage("quadrants.png");
    auto next = at(Sprite::createWithTexture(quadrants), 128, 96, 2);
    scene->addChild(next);
    draw();
    // An unchanged count means that the new image found room on the existing pages.
    EXPECT_EQ(renderer().atlasPages(), pages);
    // At scale 2 the picture is 80 points wide, so offsets of 20 reach the middle of a quarter. An
    // exact match rules out leftover texels of the earlier image.
    EXPECT_TRUE(near(pixel(128 - 20, 96 + 20), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(128 + 20, 96 - 20), {255, 255, 255, 255}, 0));
}

}  // namespace
}  // namespace kaltest
