/*
 * Draws scene transitions at chosen moments and checks the pixels. The simple tests go from a red
 * scene to a blue one, so a sampled colour tells which scene shows there, or how far a fade has
 * got. The page turn tests use busy pictures and compare whole frames drawn with an option off and
 * on: pages drawn in bands, and backgrounds kept from frame to frame. A transition is started by a
 * step of 0 after the scene is replaced, and later steps move it on.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/Transition.h"

namespace kaltest {
namespace {

using eng::Color4B;
using eng::Transition;

constexpr Color4B kOut{255, 0, 0, 255};
constexpr Color4B kIn{0, 0, 255, 255};

class TransitionDrawTest : public MediaFixture {
protected:
    // A red scene going to a blue one, drawn at `progress` of a 1 s transition.
    void drawAt(const std::function<Transition::Ptr(const eng::Scene::Ptr&)>& make, double progress) {
        // Each call begins from a fresh engine, so a transition left running by the last case has
        // no effect on this one.
        resetEngine();
        auto& director = eng::Director::getInstance();
        auto out = eng::Scene::create();
        out->addChild(eng::LayerColor::create(kOut));
        director.runWithScene(out);
        auto in = eng::Scene::create();
        in->addChild(eng::LayerColor::create(kIn));
        director.replaceScene(make(in));
        director.step(0);  // the transition starts here
        // The transition lasts 1 s, so seconds stepped and progress are the same number.
        director.step(progress);
        // This returns only from the helper. It also guards the moment chosen: a finished
        // transition would show just the incoming scene.
        ASSERT_TRUE(director.isInTransition());
        draw();
    }
};

// The first half takes the old scene down to black, the second brings the new one up. At 0.25 the
// red is half gone, 255 x 0.5 or about 128, and at 0.75 the blue is half way back.
TEST_F(TransitionDrawTest, FadeGoesThroughBlack) {
    const auto fade = [](const eng::Scene::Ptr& in) { return Transition::fade(1.0, in); };
    const struct {
        double progress;
        Color4B colour;
    } cases[] = {{0.0, kOut}, {0.25, {128, 0, 0, 255}}, {0.5, {0, 0, 0, 255}}, {0.75, {0, 0, 128, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        drawAt(fade, c.progress);
        EXPECT_TRUE(near(pixel(10, 10), c.colour, 4));
        // A second point far from the first, since the fade must be even over the window.
        EXPECT_TRUE(near(pixel(200, 150), c.colour, 4));
    }
}

TEST_F(TransitionDrawTest, PageTurnCurlsThePageAwayFromTheRight) {
    const auto forward = [](const eng::Scene::Ptr& in) { return Transition::pageTurn(1.0, in, false); };
    const auto backward = [](const eng::Scene::Ptr& in) { return Transition::pageTurn(1.0, in, true); };
    const struct {
        const char* name;
        std::function<Transition::Ptr(const eng::Scene::Ptr&)> make;
        double progress;
        Color4B left, right;
    } cases[] = {
        {"forward, just started", forward, 0.05, kOut, kOut},
        {"forward, half way", forward, 0.5, kOut, kIn},
        {"forward, nearly done", forward, 0.97, kIn, kIn},
        // Backward, the incoming page uncurls from the left over the outgoing one.
        {"backward, just started", backward, 0.05, kOut, kOut},
        {"backward, half way", backward, 0.5, kIn, kOut},
        {"backward, nearly done", backward, 0.97, kIn, kIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawAt(c.make, c.progress);
        // Sampled 4 pixels in from each side. Going forward the right side is uncovered first, so
        // half way through it shows the new scene while the left still shows the old one.
        EXPECT_TRUE(near(pixel(4, 20), c.left, 8));
        EXPECT_TRUE(near(pixel(kWidth - 4, 20), c.right, 8));
    }
}

// A page of busy pictures, so that a pixel drawn from the wrong place or not
// drawn shows: an opaque background (moved by `shift`, leaving strips bare as
// a page may) under a translucent figure; or with a translucent piece first.
eng::Scene::Ptr busyPage(int seed, eng::Size design, eng::Vec2 shift, bool opaqueFirst) {
    // The values wrap round within a byte on purpose: one step in x changes red by 37. The seed
    // goes into red and blue, so the outgoing page (3) and the incoming one (7) differ at the same
    // place.
    const auto picture = [seed](int w, int h, bool opaque) {
        std::vector<std::uint8_t> px;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                px.insert(px.end(), {static_cast<std::uint8_t>(x * 37 + y * 11 + seed),
                                     static_cast<std::uint8_t>(x * 5 + y * 23),
                                     static_cast<std::uint8_t>((x ^ y) * seed),
                                     static_cast<std::uint8_t>(opaque ? 255 : x * 9 + y * 3)});
            }
        }
        auto texture = std::make_shared<eng::Texture>(w, h, std::move(px));
        texture->setOpaque(opaque);
        return eng::Sprite::createWithTexture(texture);
    };
    auto scene = eng::Scene::create();
    // Added before the background, this makes the page's first piece a translucent one, so an
    // opaque picture is not the first thing drawn.
    if (!opaqueFirst) {
        auto corner = picture(40, 30, false);
        corner->setPosition(30, design.height - 20);
        scene->addChild(corner);
    }
    auto background = picture(static_cast<int>(design.width), static_cast<int>(design.height), true);
    // The background is exactly as large as the design, so a shift of 1 uncovers a strip one unit
    // wide along two sides.
    background->setPosition(design.width / 2 + shift.x, design.height / 2 + shift.y);
    scene->addChild(background);
    auto figure = picture(70, 90, false);
    figure->setPosition(design.width * 0.6f, design.height * 0.4f);
    scene->addChild(figure);
    return scene;
}

TEST_F(TransitionDrawTest, APageTurnDrawsTheSameAsWithEveryPassOverTheWholeWindow) {
    // Each page is drawn only where it can show; that must change no pixel.
    const struct {
        const char* name;
        eng::Size design;  // the window is 256 x 192
        bool backward;
        eng::Vec2 shift;
        bool opaqueFirst;
    } cases[] = {
        {"forward", {256, 192}, false, {0, 0}, true},
        {"backward", {256, 192}, true, {0, 0}, true},
        {"forward, scaled, strips bare", {224, 168}, false, {1, 1}, true},
        {"backward, scaled, strips bare", {224, 168}, true, {1, 1}, true},
        {"forward, bars, translucent first", {240, 150}, false, {0, 0}, false},
        {"backward, bars", {240, 150}, true, {0, 0}, true},
    };
    for (const auto& c : cases) {
        // Summed over all the progress values of a case, because the comparison after the loop is
        // about the whole turn and not a single moment.
        int drawCalls[2] = {};
        for (const double progress : {0.02, 0.2, 0.4, 0.6, 0.8, 0.97}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << progress);
            eng::Screenshot::Pixels frames[2];
            for (const bool bands : {false, true}) {
                resetEngine();
                // ShowAll takes the smaller scale. 224 by 168 grows by 8/7 and fills the window;
                // 240 by 150 grows by 256/240 to 256 by 160, which leaves bars of 16 pixels above
                // and below.
                MediaWindow::get().view->setDesignResolutionSize(c.design.width, c.design.height,
                                                                 eng::ResolutionPolicy::ShowAll);
                auto& director = eng::Director::getInstance();
                director.runWithScene(busyPage(3, c.design, c.shift, c.opaqueFirst));
                // The incoming page is shifted the opposite way, so its bare strips lie on the
                // other two sides.
                director.replaceScene(Transition::pageTurn(
                    1.0, busyPage(7, c.design, {-c.shift.x, -c.shift.y}, c.opaqueFirst), c.backward));
                director.step(0);
                director.step(progress);
                // Forced after the steps, so the setting can only affect the drawing; both passes
                // reach this point in the same way.
                force(&eng::RenderOptions::pageTurnBands, bands);
                draw();
                frames[bands] = frame_;
                drawCalls[bands] += renderer().drawCallsLastFrame();
            }
            // The loop below indexes both frames by the size of the first, so unequal sizes must
            // stop the test here.
            ASSERT_EQ(frames[0].rgba.size(), frames[1].rgba.size());
            int differ = 0, first = -1;
            for (std::size_t i = 0; i < frames[0].rgba.size(); i += 4) {
                if (std::equal(&frames[0].rgba[i], &frames[0].rgba[i] + 4, &frames[1].rgba[i])) continue;
                // Kept as a pixel number and split up in the message: 1000 in a window 256 wide is
                // x 232, y 3.
                if (differ++ == 0) first = static_cast<int>(i / 4);
            }
            EXPECT_EQ(differ, 0) << "first at x " << first % kWidth << ", y " << first / kWidth
                                 << " from the top";
        }
        EXPECT_GT(drawCalls[1], drawCalls[0]) << c.name << ": in bands, a page goes out more than once";
    }
}

TEST_F(TransitionDrawTest, ABackgroundKeptThroughAPageTurnDrawsTheSameAsDrawnEachFrame) {
    // Kept at rest, while the page turns and after it, each copy must show
    // what drawing would.
    const struct {
        const char* name;
        bool backward;
        bool bands;
        bool tintedOut;  // the outgoing page's background is never kept
        bool copiedTurning;
    } cases[] = {
        {"forward, whole", false, false, false, true},
        {"backward, whole", true, false, false, true},
        {"forward, bands", false, true, false, true},
        {"backward, bands", true, true, false, true},
        // The incoming page's background shows in bands that grow frame by
        // frame: a band of the window is not the whole picture to keep.
        {"forward, bands, the outgoing background tinted", false, true, true, false},
    };
    const eng::Size design{256, 192};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set once for both passes, so that the frames compared differ in keeping alone.
        force(&eng::RenderOptions::pageTurnBands, c.bands);
        std::vector<eng::Screenshot::Pixels> frames[2];
        int copies = 0, copiesTurning = 0;
        for (const bool kept : {false, true}) {
            force(&eng::RenderOptions::keptBackground, kept);
            resetEngine();
            auto& director = eng::Director::getInstance();
            auto out = busyPage(3, design, {0, 0}, true);
            // With opaqueFirst true the background is the page's first child. The tint is slight,
            // but it is enough to stop the picture being kept.
            if (c.tintedOut) out->getChildren().front()->setColor({255, 250, 250});
            director.runWithScene(out);
            // Three frames at rest take an untinted background through being drawn, kept and
            // copied before the turn begins.
            for (int i = 0; i < 3; ++i) {
                director.step(1.0 / 30);
                draw();
                frames[kept].push_back(frame_);
                copies += renderer().stillCopiesLastFrame();
            }
            director.replaceScene(Transition::pageTurn(1.0, busyPage(7, design, {0, 0}, true), c.backward));
            director.step(0);
            // 24 steps of 0.05 s make 1.2 s, so the turn of 1 s ends within the loop and a few
            // frames of the new page at rest follow.
            for (int i = 0; i < 24; ++i) {
                director.step(1.0 / 20);
                draw();
                frames[kept].push_back(frame_);
                copies += renderer().stillCopiesLastFrame();
                // Asked after the step, so the frame in which the transition ends already counts
                // as at rest.
                if (director.isInTransition()) copiesTurning += renderer().stillCopiesLastFrame();
            }
            ASSERT_FALSE(director.isInTransition());
        }
        // Compared as a yes or no, so the tinted case fails if even one copy is made during the
        // turn.
        EXPECT_EQ(copiesTurning > 0, c.copiedTurning) << "copies while the page turns";
        // More copies in all than during the turn means some were made at rest. This holds for the
        // tinted case too, since the incoming background is plain and is kept once the turn is
        // over.
        EXPECT_GT(copies, copiesTurning) << "and at rest";
        ASSERT_EQ(frames[0].size(), frames[1].size());
        for (std::size_t f = 0; f < frames[0].size(); ++f) {
            SCOPED_TRACE(testing::Message() << "frame " << f);
            EXPECT_EQ(frames[1][f].rgba, frames[0][f].rgba);
        }
    }
}

TEST_F(TransitionDrawTest, TileFadeVanishesInAWaveTowardTheCorner) {
    const auto toward = [](eng::TransitionCorner corner) {
        // The corner is captured by value, as the returned function is used after this call has
        // ended.
        return [corner](const eng::Scene::Ptr& in) { return Transition::tileFade(1.0, in, corner); };
    };
    const struct {
        const char* name;
        eng::TransitionCorner corner;
        double progress;
        Color4B bottomLeft, topRight;
    } cases[] = {
        {"top-right, early", eng::TransitionCorner::TopRight, 0.3, kIn, kOut},
        {"top-right, late", eng::TransitionCorner::TopRight, 0.95, kIn, kIn},
        {"bottom-left, early", eng::TransitionCorner::BottomLeft, 0.3, kOut, kIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawAt(toward(c.corner), c.progress);
        // Tile corners: a shrinking tile leaves them first.
        EXPECT_TRUE(near(pixel(1, 1), c.bottomLeft, 8));
        EXPECT_TRUE(near(pixel(kWidth - 2, kHeight - 2), c.topRight, 8));
    }
}

}  // namespace
}  // namespace kaltest
