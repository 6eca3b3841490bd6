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
        resetEngine();
        auto& director = eng::Director::getInstance();
        auto out = eng::Scene::create();
        out->addChild(eng::LayerColor::create(kOut));
        director.runWithScene(out);
        auto in = eng::Scene::create();
        in->addChild(eng::LayerColor::create(kIn));
        director.replaceScene(make(in));
        director.step(0);  // the transition starts here
        director.step(progress);
        ASSERT_TRUE(director.isInTransition());
        draw();
    }
};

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
        EXPECT_TRUE(near(pixel(4, 20), c.left, 8));
        EXPECT_TRUE(near(pixel(kWidth - 4, 20), c.right, 8));
    }
}

TEST_F(TransitionDrawTest, TileFadeVanishesInAWaveTowardTheCorner) {
    const auto toward = [](eng::TransitionCorner corner) {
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
