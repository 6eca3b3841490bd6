#include <memory>

#include "StoryTest.h"
#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"
#include "engine/media/Screenshot.h"

namespace kaltest {
namespace {

// Page one drawn offscreen at the design size, checked at a few pixels.
class Scene01DrawTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        if (!view) {
            eng::GLView::Config config;
            config.width = 1024;
            config.height = 768;
            config.headless = true;
            view = eng::GLView::open(config);
            renderer = std::make_unique<eng::Renderer>();
            ASSERT_TRUE(view && renderer->init()) << "no offscreen GL ES 2 context";
        }
        view->setFrameSize(1024, 768);
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        view.reset();
    }

    void draw() {
        renderer->drawFrame();
        shot = eng::Screenshot::capture();
    }
    eng::Color4B at(int x, int y) const { return shot.at(x, shot.height - 1 - y); }
    static eng::Color4B texel(const char* path, int x, int y) {
        auto t = eng::TextureCache::getInstance().get(path);
        if (!t) return {};
        const auto* p = &t->pixels()[(static_cast<std::size_t>(y) * t->width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static bool near(eng::Color4B a, eng::Color4B b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    }
    // Pixels of narration line k (0..3) that are red, and that are black.
    std::pair<int, int> lineInk(int k) const {
        int red = 0, black = 0;
        const int y0 = static_cast<int>(StoryPage::narrationPlaces(true)[k + 1].y);
        for (int y = y0 - 8; y <= y0 + 8; ++y) {
            for (int x = 160; x < 960; ++x) {
                const auto c = at(x, y);
                red += c.r > 180 && c.g < 70 && c.b < 70;
                black += c.r < 50 && c.g < 50 && c.b < 50;
            }
        }
        return {red, black};
    }

    static inline std::unique_ptr<eng::GLView> view;
    static inline std::unique_ptr<eng::Renderer> renderer;
    eng::Screenshot::Pixels shot;
};

TEST_F(Scene01DrawTest, AtRestAndWithTheFirstLineRed) {
    auto* page = open();
    ASSERT_NE(page, nullptr);
    frame();
    draw();
    ASSERT_EQ(shot.width, 1024);
    // Open ground shows the background; Home is drawn over everything.
    EXPECT_TRUE(near(at(600, 150), texel("gfx/Scene01/BackgroundScene1.jpg", 600, 768 - 1 - 150)));
    EXPECT_TRUE(near(at(47, 740), texel("gfx/ButtonHome.png", 42, 12)));
    for (int k = 0; k < 4; ++k) {
        const auto [red, black] = lineInk(k);
        EXPECT_EQ(red, 0) << "line " << k + 1;
        EXPECT_GT(black, 20) << "line " << k + 1;
    }

    until(1.0);
    draw();
    EXPECT_GT(lineInk(0).first, 20);
    EXPECT_EQ(lineInk(1).first, 0);
    EXPECT_EQ(lineInk(2).first, 0);
}

}  // namespace
}  // namespace kaltest
