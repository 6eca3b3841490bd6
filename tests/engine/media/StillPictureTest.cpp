/*
 * Checks the rule for keeping a copy of a picture that stands still, first as bare decisions and
 * then in frames drawn with it. A picture is drawn the first time, kept when the next frame shows
 * it unchanged, and copied from then on. The decision tests feed keys and frame numbers to
 * `consider`. The drawing tests compare pixels and read the renderer's count of kept or copied
 * pictures after each frame. The last one swaps in a copy function that GL refuses, to check the
 * way back to plain drawing.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/media/StillPicture.h"
#include "engine/media/TextureCache.h"

namespace kaltest {
namespace {

using eng::StillPicture;
using Use = StillPicture::Use;
using eng::Sprite;

// There is room for one kept picture. In the two-picture case both are seen twice running by frame
// 2, but the first one asked about takes the place, and the other goes on being drawn.
TEST(StillPictureTest, KeepsThePictureShownTwiceInARowAndNotTwoByTurns) {
    // Plain integers will do as images here, since the keys only need to tell one from the other.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    const auto key = [](const std::shared_ptr<int>& image, float x) {
        StillPicture::Key k;
        k.image = image;
        k.texture = 7;
        // The four corners of a 100 by 80 rectangle, as x and y in turn. Another x gives another
        // key, so moving from 0 to 5 starts again with Draw.
        k.corners = {x, 0, x + 100, 0, x + 100, 80, x, 80};
        return k;
    };
    struct Case {
        const char* name;
        // Per frame, the pictures drawn in it (by image and x) and what each is told.
        std::vector<std::vector<std::pair<StillPicture::Key, Use>>> frames;
    };
    const Case cases[] = {
        {"one still picture",
         {{{key(a, 0), Use::Draw}},
          {{key(a, 0), Use::Keep}},
          {{key(a, 0), Use::Copy}},
          {{key(a, 0), Use::Copy}}}},
        {"moved: drawn, then kept where it is now",
         {{{key(a, 0), Use::Draw}},
          {{key(a, 0), Use::Keep}},
          {{key(a, 5), Use::Draw}},
          {{key(a, 5), Use::Keep}},
          {{key(a, 5), Use::Copy}}}},
        {"moving every frame is never kept",
         {{{key(a, 0), Use::Draw}}, {{key(a, 1), Use::Draw}}, {{key(a, 2), Use::Draw}}}},
        {"two pictures together: the first kept stays",
         {{{key(a, 0), Use::Draw}, {key(b, 0), Use::Draw}},
          {{key(a, 0), Use::Keep}, {key(b, 0), Use::Draw}},
          {{key(a, 0), Use::Copy}, {key(b, 0), Use::Draw}},
          {{key(a, 0), Use::Copy}, {key(b, 0), Use::Draw}}}},
        {"a picture shown once in a while is not kept",
         {{{key(a, 0), Use::Draw}}, {}, {{key(a, 0), Use::Draw}}}},
        {"the kept picture leaves, the next one is kept a frame later",
         {{{key(a, 0), Use::Draw}},
          {{key(a, 0), Use::Keep}},
          {{key(b, 0), Use::Draw}},
          {{key(b, 0), Use::Keep}},
          {{key(b, 0), Use::Copy}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StillPicture still;
        unsigned frame = 0;
        for (const auto& pictures : c.frames) {
            // An empty frame counts too. In the "once in a while" case the picture is seen in
            // frames 1 and 3, which do not follow each other, so it is drawn both times.
            ++frame;
            for (const auto& [k, expected] : pictures) {
                // Compared as integers, so that a failure prints readable values.
                EXPECT_EQ(static_cast<int>(still.consider(k, frame)), static_cast<int>(expected))
                    << "frame " << frame;
            }
        }
    }
}

TEST(StillPictureTest, AnImageGoneIsNeverCopied) {
    StillPicture still;
    auto image = std::make_shared<int>(1);
    StillPicture::Key k;
    k.image = image;
    still.consider(k, 1);
    ASSERT_EQ(still.consider(k, 2), Use::Keep);
    // The key stays as it was and the frame is the next in line, so with the image alive the
    // answer would be Copy. Only the end of the image makes it Draw.
    image.reset();
    EXPECT_EQ(still.consider(k, 3), Use::Draw);
}

class StillPictureDrawTest : public MediaFixture {
protected:
    void TearDown() override {
        // The renderer belongs to MediaWindow and not to the fixture, so a copy function set by a
        // test would outlast it. The check covers a window that has no renderer.
        if (MediaWindow::get().renderer) renderer().setWindowCopy(nullptr);
        MediaFixture::TearDown();
    }

    // A letterboxed window (the design narrower than the frame) and a tilted
    // background between a picture under it and a see-through one over it.
    eng::Sprite::Ptr stillBackground() {
        auto& view = *MediaWindow::get().view;
        // The window is 256 by 192, so the scale is the smaller of 1.28 and 1. That leaves bars of
        // (256 - 200) / 2 = 28 pixels at each side.
        view.setDesignResolutionSize(200, 192, eng::ResolutionPolicy::ShowAll);
        // Wider than a shared page takes, as backgrounds are.
        writePng("back.png", 520, 200, [](int x, int y) {
            // Red and green wrap round within their byte, which gives a busy pattern where a copy
            // one pixel out of place would show. Alpha is 255 throughout, so the picture is
            // opaque.
            return eng::Color4B{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 9),
                                static_cast<std::uint8_t>((x * y) % 251), 255};
        });
        auto scene = runScene();
        auto below = Sprite::createWithTexture(solid(30, 30, {0, 200, 0, 255}));
        below->setPosition(10, 10);
        scene->addChild(below, -1);
        auto back = Sprite::createWithTexture(eng::TextureCache::getInstance().addImage("back.png"));
        back->setPosition(100, 96);
        // About 199 by 77 units after scaling, so its slanted long edges lie inside the view and
        // are compared as well.
        back->setScale(0.383f);
        back->setRotation(4);
        scene->addChild(back);
        auto above = Sprite::createWithTexture(solid(20, 20, {250, 250, 250, 255}));
        above->setPosition(60, 60);
        above->setOpacity(140);
        scene->addChild(above);
        return back;
    }

    // `count` frames: each one's pixels and its kept or copied pictures.
    std::vector<std::pair<eng::Screenshot::Pixels, int>> frames(int count) {
        std::vector<std::pair<eng::Screenshot::Pixels, int>> out;
        for (int i = 0; i < count; ++i) {
            draw();
            // Both values describe the last frame only and have to be taken before the next draw.
            out.emplace_back(frame_, renderer().stillCopiesLastFrame());
        }
        return out;
    }
};

// Where two frames differ: the count of differing pixels and the largest channel step.
std::string differences(const eng::Screenshot::Pixels& a, const eng::Screenshot::Pixels& b) {
    int pixels = 0, most = 0, firstX = -1, firstY = -1;
    // Stops at the end of the shorter frame, four bytes to a pixel. In a frame 256 wide, byte 1032
    // is pixel 258, which is x 2, y 1.
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        if (d == 0) continue;
        // Only the first differing pixel sets the position; with no difference it stays at (-1,
        // -1).
        if (pixels++ == 0) {
            firstX = static_cast<int>(i / 4) % a.width;
            firstY = static_cast<int>(i / 4) / a.width;
        }
        most = std::max(most, d);
    }
    return std::to_string(pixels) + " pixels differ, by up to " + std::to_string(most) + ", first at (" +
           std::to_string(firstX) + ", " + std::to_string(firstY) + ")";
}

TEST_F(StillPictureDrawTest, ACopiedBackgroundIsTheSamePixelsAndFollowsWhenItMoves) {
    force(&eng::RenderOptions::keptBackground, true);
    auto back = stillBackground();
    auto first = frames(3);
    EXPECT_EQ(first[0].second, 0) << "drawn as ever the first time";
    // The count takes in the frame that keeps the picture as well as those that copy it, hence 1
    // already in the second frame.
    EXPECT_EQ(first[1].second, 1);
    EXPECT_EQ(first[2].second, 1);
    EXPECT_EQ(first[1].first.rgba, first[0].first.rgba) << differences(first[1].first, first[0].first);
    EXPECT_EQ(first[2].first.rgba, first[0].first.rgba) << differences(first[2].first, first[0].first);

    // A move by fractions of a pixel, which a copy shifted by whole pixels could not reproduce.
    back->setPosition(100.37f, 95.8f);
    auto moved = frames(2);
    EXPECT_EQ(moved[0].second, 0) << "moved: drawn again, not copied stale";
    // Shows that the move can be seen at all; without this a stale copy could pass unnoticed.
    EXPECT_NE(moved[0].first.rgba, first[0].first.rgba);
    EXPECT_EQ(moved[1].second, 1);
    EXPECT_EQ(moved[1].first.rgba, moved[0].first.rgba) << differences(moved[1].first, moved[0].first);

    back->setOpacity(200);
    // Three frames are enough for a picture that may be kept to be copied, so a count of 0 in the
    // last means it was turned down.
    EXPECT_EQ(frames(3).back().second, 0) << "see-through pictures are drawn blended";
    back->setOpacity(255);
    back->setColor({255, 200, 200});
    EXPECT_EQ(frames(3).back().second, 0) << "tinted ones are not kept either";
}

// Asks for one column more than the kept texture has: GL refuses it.
int g_copies = 0;
// A plain function with no fixture to hold its state, so it counts its calls in a global. The
// refused call leaves a GL error and copies nothing.
void copyTooWide(int width, int height) {
    ++g_copies;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width + 1, height);
}

TEST_F(StillPictureDrawTest, ACopyTheGlRefusesFallsBackToDrawingTheBackground) {
    force(&eng::RenderOptions::keptBackground, false);
    stillBackground();
    // The frame to match is drawn with keeping switched off, so no copy can have a part in it.
    const auto drawn = frames(1).front().first;

    force(&eng::RenderOptions::keptBackground, true);
    renderer().setWindowCopy(copyTooWide);
    g_copies = 0;
    for (const auto& [pixels, copies] : frames(5)) {
        EXPECT_EQ(pixels.rgba, drawn.rgba) << differences(pixels, drawn);
        EXPECT_EQ(copies, 0);
    }
    EXPECT_EQ(g_copies, 1) << "tried once, then the background is drawn";
    // The renderer switched the option off itself after the refusal. That is why one attempt was
    // counted over five frames, and why the option has to be forced on again below.
    EXPECT_FALSE(renderer().options().keptBackground);

    // Switched on again with a GL that copies, it is kept once more.
    renderer().setWindowCopy(nullptr);
    force(&eng::RenderOptions::keptBackground, true);
    const auto again = frames(3);
    EXPECT_EQ(again.back().second, 1);
    EXPECT_EQ(again.back().first.rgba, drawn.rgba) << differences(again.back().first, drawn);
}

}  // namespace
}  // namespace kaltest
