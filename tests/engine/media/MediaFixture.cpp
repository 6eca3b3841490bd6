/*
 * Gives the media tests a shared offscreen window and renderer, and a clean engine for each test.
 * The window is opened on first use and then reused, while the Director, caches, file settings and
 * scratch folder are set up and cleared around every test. Drawing goes through draw(), which
 * renders the running scene and stores the frame that pixel() reads, so a test must draw again
 * after each change before it looks at colours.
 */
#include "MediaFixture.h"

#include <unistd.h>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/media/FontCache.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

namespace {
std::unique_ptr<MediaWindow> g_window;
}

// If opening the view or starting the renderer fails, the pointer concerned stays null but the
// window object is kept, so later calls return the same result without trying again. SetUp turns
// that into a test failure.
MediaWindow& MediaWindow::get() {
    if (!g_window) {
        g_window = std::make_unique<MediaWindow>();
        eng::GLView::Config config;
        config.width = kWidth;
        config.height = kHeight;
        config.headless = true;
        g_window->view = eng::GLView::open(config);
        if (g_window->view) {
            g_window->renderer = std::make_unique<eng::Renderer>();
            if (!g_window->renderer->init()) g_window->renderer.reset();
        }
    }
    return *g_window;
}

// The renderer is declared after the view and is therefore destroyed before it. A later get()
// would open a new window.
void MediaWindow::close() { g_window.reset(); }

void MediaFixture::resetEngine() {
    eng::Director::getInstance().reset();
    MediaWindow& w = MediaWindow::get();
    // Tests may leave another frame size on the shared view. Equal frame and design sizes give
    // scale 1 and no bars.
    w.view->setFrameSize(kWidth, kHeight);
    w.view->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ShowAll);
}

void MediaFixture::SetUp() {
    MediaWindow& w = MediaWindow::get();
    ASSERT_TRUE(w.view && w.renderer) << "no offscreen GL ES 2 context";
    resetEngine();
    ASSERT_EQ(w.view->getFrameSize(), eng::Size(kWidth, kHeight));
    // The process id and test name keep test processes that run side by side out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("kal_media_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::FileUtils::getInstance().setResourceRoot(dir_.string());
}

void MediaFixture::TearDown() {
    // TearDown also runs when SetUp failed, and then there may be no renderer to restore.
    if (MediaWindow::get().renderer) renderer().setOptions(renderer().defaultOptions());
    eng::Director::getInstance().reset();
    // Tests reuse file names with different contents, so a cached texture must not reach the next
    // test.
    eng::TextureCache::getInstance().removeAll();
    eng::SpriteFrameCache::getInstance().removeAll();
    eng::FileUtils::getInstance().reset();
    std::filesystem::remove_all(dir_);
}

// Takes a pointer to a member, so one function can switch any boolean option and leave the others
// as they are.
void MediaFixture::force(bool eng::RenderOptions::*option, bool on) {
    eng::RenderOptions options = renderer().options();
    options.*option = on;
    renderer().setOptions(options);
}

eng::Scene::Ptr MediaFixture::runScene() {
    auto scene = eng::Scene::create();
    eng::Director::getInstance().runWithScene(scene);
    return scene;
}

void MediaFixture::draw() {
    renderer().drawFrame();
    frame_ = eng::Screenshot::capture();
}

// Rows are stored from the top while y counts from the bottom: in a 192 high frame y 0 reads row
// 191 and y 191 reads row 0. Fractions are cut off.
eng::Color4B MediaFixture::pixel(float x, float y) const {
    return frame_.at(static_cast<int>(x), frame_.height - 1 - static_cast<int>(y));
}

std::string MediaFixture::writePng(const std::string& name, int w, int h,
                                   const std::function<eng::Color4B(int, int)>& colour) const {
    eng::Screenshot::Pixels p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const eng::Color4B c = colour(x, y);
            // Four bytes a pixel, row by row: with w 16, pixel (2, 1) starts at (1 x 16 + 2) x 4 =
            // 72. The cast keeps the product from overflowing int.
            std::uint8_t* d = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
            d[3] = c.a;
        }
    }
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(eng::Screenshot::savePNG(p, path));
    return path;
}

eng::TexturePtr MediaFixture::solid(int w, int h, eng::Color4B c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return std::make_shared<eng::Texture>(w, h, std::move(px));
}

::testing::AssertionResult near(eng::Color4B a, eng::Color4B e, int tolerance) {
    // The bytes are widened to int, so differences can be negative without wrapping. With
    // tolerance 6 a difference of 6 passes and 7 fails; alpha is not compared.
    const auto off = [&](int x, int y) { return std::abs(x - y) > tolerance; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b)) {
        return ::testing::AssertionFailure()
               << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") want (" << int(e.r) << ","
               << int(e.g) << "," << int(e.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kaltest
