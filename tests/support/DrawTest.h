/*
 * Adds offscreen drawing to the scene fixture passed as Base. The view and renderer are opened by
 * the first test and kept for the suite, while draw() renders the running scene and stores the
 * frame that at() then reads, so a test must draw before it samples.
 */
#pragma once
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"
#include "engine/media/Screenshot.h"
#include "engine/media/TextureCache.h"

namespace kaltest {

// A scene fixture that can also draw the running scene offscreen at the
// design size and read the frame's pixels (origin bottom-left, like the
// design space) and an image's texels (origin top-left).
template <typename Base>
class DrawTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        if (!view) {
            eng::GLView::Config config;
            config.width = 1024;
            config.height = 768;
            config.headless = true;
            view = eng::GLView::open(config);
            renderer = std::make_unique<eng::Renderer>();
            ASSERT_TRUE(view && renderer->init()) << "no offscreen GL ES 2 context";
        }
        // Set again for every test, since the view outlives the test that opened it.
        view->setFrameSize(1024, 768);
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the view it was set up on still exists.
        renderer.reset();
        view.reset();
    }

    void draw() {
        renderer->drawFrame();
        shot = eng::Screenshot::capture();
    }
    // The stored rows run top first, so y = 0 reads row 767 of a 768-high frame.
    eng::Color4B at(int x, int y) const { return shot.at(x, shot.height - 1 - y); }
    static eng::Color4B texel(const char* path, int x, int y) {
        auto t = eng::TextureCache::getInstance().get(path);
        if (!t) return {};
        const auto* p = &t->pixels()[(static_cast<std::size_t>(y) * t->width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Allows a difference of 6 in each colour channel and leaves alpha out.
    static bool near(eng::Color4B a, eng::Color4B b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    }

    static inline std::unique_ptr<eng::GLView> view;
    static inline std::unique_ptr<eng::Renderer> renderer;
    eng::Screenshot::Pixels shot;
};

}  // namespace kaltest
