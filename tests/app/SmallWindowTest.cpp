// Page one in an 800 x 480 window: the whole page shows, scaled to fit
// between bars, and window clicks reach its buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/SceneTable.h"
#include "app/StoryApp.h"
#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"
#include "engine/media/Screenshot.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/SettingsStore.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "services/OrviUserData.h"
#include "story/Scene01.h"
#include "support/EngineTest.h"
#include "support/FreshGlobals.h"

namespace kaltest {

namespace {

namespace fs = std::filesystem;

// Runs the real app on page one in a headless window. The view and the renderer are shared by the
// tests of the suite, while the app, the scratch folder and the list of scene changes are new for
// each test.
class SmallWindowTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto tree = fs::absolute("placeholder-resources");
        ASSERT_TRUE(fs::exists(tree / ".written")) << "build the placeholder_resources target";
        scratch_ = fs::temp_directory_path() / ("kal-small-window-" + std::to_string(::getpid()));
        eng::FileUtils::getInstance().setResourceRoot(tree.string());
        eng::FileUtils::getInstance().setWritablePath(scratch_.string());
        eng::SettingsStore::getInstance().open((scratch_ / "settings.json").string());
        kaltest::resetGlobals();
        eng::RecordingSoundPlayer::install();
        // Only the first test opens the window; later ones find it still there. The renderer is
        // set up after the view, whose GL context it draws with.
        if (!view_) {
            eng::GLView::Config config;
            config.width = 800;
            config.height = 480;
            config.headless = true;
            view_ = eng::GLView::open(config);
            renderer_ = std::make_unique<eng::Renderer>();
            ASSERT_TRUE(view_ && renderer_->init()) << "no offscreen GL ES 2 context";
        }
        SceneTable::install();
        ASSERT_TRUE(SceneCatalogue::installed()) << "the page leads nowhere without the scene table";
        // The app would otherwise open its default first scene. TearDown puts that one back, since
        // the setting outlives the app object.
        StoryApp::setFirstSceneFactory(&Scene01::scene);
        director().addSceneObserver([this](const eng::SceneChange& c) { changes_.push_back(c.incoming); });
    }
    void TearDown() override {
        StoryApp::setFirstSceneFactory(StoryApp::defaultFirstSceneFactory());
        // Drops the scenes and the observer, which holds a pointer to this fixture, before the
        // tables are emptied.
        director().reset();
        SceneCatalogue::install({});
        StoryPages::install({});
        kaltest::resetGlobals();
        EngineTest::TearDown();
        eng::FileUtils::getInstance().reset();
        fs::remove_all(scratch_);
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the view's GL context still exists.
        renderer_.reset();
        view_.reset();
    }

    // The size is set before the app starts, because launching works out the layout from it. A
    // failed assertion here leaves only this function, so callers still check the page they get.
    void launch(int w, int h) {
        view_->setFrameSize(w, h);
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
        frame();
    }
    // Where a design point shows in the window, in pixels from the top-left,
    // with the 1024 x 768 page fitted inside the window between bars.
    static SDL_Point windowPixel(eng::Vec2 design) {
        // In an 800 x 480 window s is min(0.78125, 0.625) = 0.625, left is (800 - 640) / 2 = 80
        // and bottom is 0. The design point (512, 384) lands on pixel (400, 240). Design heights
        // count up from the bottom and window pixels down from the top, so y is turned over.
        const eng::Size frame = eng::Director::getInstance().getView().getFrameSize();
        const float s = std::min(frame.width / 1024, frame.height / 768);
        const float left = (frame.width - 1024 * s) / 2, bottom = (frame.height - 768 * s) / 2;
        return {static_cast<int>(std::lround(left + design.x * s)),
                static_cast<int>(std::lround(frame.height - (bottom + design.y * s)))};
    }
    void click(eng::Vec2 design) {
        const SDL_Point p = windowPixel(design);
        // Press and release go straight to the view on the same pixel, without passing through
        // SDL's event queue.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.x = p.x;
            e.button.y = p.y;
            e.button.button = SDL_BUTTON_LEFT;
            view_->handleEvent(e);
        }
    }
    // Next is pressed where it shows; the page turns after its bounce.
    void expectNextTurnsThePage(Scene01* page) {
        ASSERT_NE(page, nullptr);
        // Forgets the scene change of the launch, so that just the page turn is counted.
        changes_.clear();
        click(page->nextButton->getPosition());
        advance(1.6);
        ASSERT_EQ(changes_.size(), 1u);
        EXPECT_EQ(changes_[0], "Scene02");
    }
    // Null when no scene runs or the child tagged 1 is not a Scene01. The pointer doesn't own the
    // page, so it is good only while the scene is kept.
    Scene01* page() {
        auto scene = director().getRunningScene();
        return scene ? dynamic_cast<Scene01*>(scene->getChildByTag(1).get()) : nullptr;
    }

    static inline std::unique_ptr<eng::GLView> view_;
    static inline std::unique_ptr<eng::Renderer> renderer_;
    StoryApp app_;
    fs::path scratch_;
    std::vector<std::string> changes_;
};

// Scaling blends neighbouring texels, so each colour channel may be off by up to 12: 100 matches
// 112 but not 113. Alpha is not compared.
bool near(eng::Color4B a, eng::Color4B b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

TEST_F(SmallWindowTest, TheWholePageShowsBetweenBarsAndItsButtonsAnswer) {
    launch(800, 480);
    EXPECT_EQ(GlobalVar::winSize, (eng::Size{800, 480}));
    // Half the difference between window and page: (800 - 1024) / 2 = -112 and (480 - 768) / 2 =
    // -144.
    EXPECT_EQ(GlobalVar::relativeSize, (eng::Size{-112, -144}));
    Scene01* p = page();
    ASSERT_NE(p, nullptr);

    renderer_->drawFrame();
    const eng::Screenshot::Pixels shot = eng::Screenshot::capture();
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 480);
    // Bars of 80 pixels at both sides, the page between them.
    for (int y : {10, 240, 470}) {
        // Columns 40 and 760 are the middles of the two bars, well away from the page's edges.
        EXPECT_EQ(shot.at(40, y), (eng::Color4B{0, 0, 0, 255})) << y;
        EXPECT_EQ(shot.at(760, y), (eng::Color4B{0, 0, 0, 255})) << y;
    }
    // Home (top-left corner of the page), Next (bottom-right) and the text
    // switch (top-right) are drawn where they show; a window with the page
    // unscaled had them off screen.
    auto texel = [](const char* path, int x, int y) {
        auto t = eng::TextureCache::getInstance().get(path);
        if (!t) return eng::Color4B{};
        // Four bytes a pixel, row after row: in an image 100 wide, x = 25 and y = 10 start at byte
        // (10 * 100 + 25) * 4 = 4100.
        const auto* px = &t->pixels()[(static_cast<std::size_t>(y) * t->width() + x) * 4];
        return eng::Color4B{px[0], px[1], px[2], px[3]};
    };
    struct Shown {
        const char* image;
        eng::Vec2 centre;
    };
    for (const Shown& s : {Shown{"gfx/ButtonHome.png", p->homeButton->getPosition()},
                           Shown{"gfx/ButtonNext.png", p->nextButton->getPosition()},
                           Shown{"gfx/ButtonNaration2.png", p->narrationToggle->getPosition()}}) {
        SCOPED_TRACE(s.image);
        auto t = eng::TextureCache::getInstance().get(s.image);
        ASSERT_NE(t, nullptr);
        // A point a quarter in from the image's left edge, on its middle row.
        const int tx = t->width() / 4, ty = t->height() / 2;
        // The position is the image's centre, so half the width is taken off to reach its left
        // edge: with a centre at 60 and a width of 120, tx is 30 and the point is 60 - 60 + 30 =
        // 30.
        const SDL_Point at = windowPixel({s.centre.x - t->width() / 2.0f + tx, s.centre.y});
        EXPECT_TRUE(near(shot.at(at.x, at.y), texel(s.image, tx, ty)));
    }
    // Comes last, as it leaves the page that p points to.
    expectNextTurnsThePage(p);
}

TEST_F(SmallWindowTest, TheFitHoldsThroughResizes) {
    // The window shrinks, grows and turns upright. In the last case the width decides the scale:
    // 600 / 1024 gives a page of 600 x 450, with bars of (900 - 450) / 2 = 225 above and below.
    struct Row {
        int launchW, launchH, resizeW, resizeH;
    } rows[] = {{1280, 800, 800, 480}, {800, 480, 1280, 800}, {800, 480, 600, 900}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.launchW << "x" << r.launchH << " to " << r.resizeW << "x" << r.resizeH);
        director().reset();
        // The reset drops the observer too, so it is added again; two of them would note each
        // change twice.
        director().addSceneObserver([this](const eng::SceneChange& c) { changes_.push_back(c.incoming); });
        launch(r.launchW, r.launchH);
        view_->setFrameSize(r.resizeW, r.resizeH);
        app_.applicationScreenSizeChanged(r.resizeW, r.resizeH);
        const eng::Rect vp = director().getView().getViewport();
        const float s = std::min(r.resizeW / 1024.0f, r.resizeH / 768.0f);
        EXPECT_NEAR(vp.w, 1024 * s, 1e-3);
        EXPECT_NEAR(vp.h, 768 * s, 1e-3);
        EXPECT_NEAR(vp.x, (r.resizeW - 1024 * s) / 2, 1e-3);
        EXPECT_NEAR(vp.y, (r.resizeH - 768 * s) / 2, 1e-3);
        // The design size stays the same in any window; only the viewport changes.
        EXPECT_EQ(director().getWinSize(), (eng::Size{1024, 768}));
        // The click is worked out from the new window size, so touches have to follow the resize
        // as well as the picture.
        expectNextTurnsThePage(page());
    }
}

}  // namespace
}  // namespace kaltest
