/*
 * Takes StoryApp through launch, background, foreground and library load, and reads the outcome
 * from the director, the global metrics, a recording sound player and the log. The fixture gives
 * each test its own directory, installs a first-scene factory that counts its runs, and feeds a
 * window size to the app through launchWithWindow. The pause and resume tests launch first and
 * then compare recorded call counts. The load test uses no fixture, because the object it checks
 * stays for the rest of the process.
 */
#include "app/StoryApp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Layer.h"
#include "engine/media/GLView.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/RecordingUrlOpener.h"
#include "engine/system/SettingsStore.h"
#include "kal_version.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "services/OrviUserData.h"
#include "support/EngineTest.h"
#include "support/FreshGlobals.h"

namespace kaltest {

namespace {

namespace fs = std::filesystem;

class StoryAppTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name keep parallel runs, and the tests of one run, out of
        // each other's files. The directory is still emptied first, since a process id can come
        // round again.
        dir_ = fs::temp_directory_path() / ("kal_app_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "res");
        eng::FileUtils::getInstance().setResourceRoot((dir_ / "res").string());
        eng::FileUtils::getInstance().setWritablePath((dir_ / "data").string());
        eng::SettingsStore::getInstance().open((dir_ / "data" / "settings.json").string());
        kaltest::resetGlobals();
        player_ = &eng::RecordingSoundPlayer::install();
        // The factory captures this, so it must not stay installed after the fixture is gone;
        // TearDown puts the default one back. Each run raises firstScenes_, which lets a test
        // prove that launch asked for a scene exactly once.
        StoryApp::setFirstSceneFactory([this] {
            ++firstScenes_;
            auto scene = eng::Scene::create();
            scene->addChild(eng::Node::create<eng::Layer>(), 0, 1);
            return scene;
        });
    }
    // The order matters at both ends: the factory that points into this fixture goes first, and
    // the directory is deleted last, after FileUtils, whose roots lie inside it, has been reset.
    void TearDown() override {
        StoryApp::setFirstSceneFactory(StoryApp::defaultFirstSceneFactory());
        director().reset();
        kaltest::resetGlobals();
        eng::FileUtils::getInstance().reset();
        EngineTest::TearDown();
        fs::remove_all(dir_);
    }
    // The frame size has to be set before the launch call, because the expected metrics and
    // viewport follow from it. Launch must report true even in the test where the factory yields
    // no scene.
    void launchWithWindow(float w, float h) {
        director().getView().setFrameSize({w, h});
        EXPECT_TRUE(app_.applicationDidFinishLaunching());
    }
    // Counts since the last clearCalls, so a test that wants the calls of a single step clears the
    // player just before it.
    int count(const std::string& call) const { return static_cast<int>(player_->callsNamed(call).size()); }

    fs::path dir_;
    StoryApp app_;
    // Refers to the player that install() returned; the fixture never deletes it.
    eng::RecordingSoundPlayer* player_ = nullptr;
    int firstScenes_ = 0;
};

// Every window shows the whole 1024 x 768 design area; the stored metrics
// keep the figures of the unscaled rule for windows 1024 wide or less.
TEST_F(StoryAppTest, EveryWindowGetsTheDesignResolutionFitInside) {
    // The viewport is the largest 4:3 area that fits, centred. For 800 x 480 the scale is
    // min(800/1024, 480/768) = 0.625, giving 640 x 480 and a side margin of (800 - 640) / 2 = 80.
    // The relative size is half of window minus design: (800 - 1024) / 2 = -112 and (480 - 768) /
    // 2 = -144. At 1280 x 800 the stored metrics are the design size and zero, while the viewport
    // still scales by 800/768.
    struct Row {
        float w, h;
        eng::Size win, relative;
        eng::Rect viewport;
    } rows[] = {
        {800, 480, {800, 480}, {-112, -144}, {80, 0, 640, 480}},
        {1024, 768, {1024, 768}, {0, 0}, {0, 0, 1024, 768}},
        {1024, 600, {1024, 600}, {0, -84}, {112, 0, 800, 600}},
        {1280, 800, {1024, 768}, {0, 0}, {640 - 1600.0f / 3, 0, 3200.0f / 3, 800}},
        {1152, 864, {1024, 768}, {0, 0}, {0, 0, 1152, 864}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << "x" << row.h);
        director().reset();
        launchWithWindow(row.w, row.h);
        EXPECT_EQ(GlobalVar::winSize, row.win);
        EXPECT_EQ(GlobalVar::relativeSize, row.relative);
        EXPECT_EQ(director().getWinSize(), (eng::Size{1024, 768}));
        const eng::Rect vp = director().getView().getViewport();
        EXPECT_NEAR(vp.x, row.viewport.x, 1e-3);
        EXPECT_NEAR(vp.y, row.viewport.y, 1e-3);
        EXPECT_NEAR(vp.w, row.viewport.w, 1e-3);
        EXPECT_NEAR(vp.h, row.viewport.h, 1e-3);
    }
}

TEST_F(StoryAppTest, LaunchSetsTheLoopTheSoundLimitAndRunsTheFirstScene) {
    launchWithWindow(1152, 864);
    // The interval is 1/60 of a second rounded to float, so the getter's value is narrowed before
    // the comparison.
    EXPECT_FLOAT_EQ(static_cast<float>(director().getAnimationInterval()), 0.016666668f);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_EQ(player_->maxEffects(), 15);
    EXPECT_EQ(firstScenes_, 1);
    ASSERT_NE(director().getRunningScene(), nullptr);
    EXPECT_FALSE(director().isEnding());
    EXPECT_EQ(eng::Director::getInstance().getView().getViewport(), (eng::Rect{0, 0, 1152, 864}));
}

TEST_F(StoryAppTest, ContextAttributesAndWindowTitle) {
    // Each of the six values differs from the one expected below, so attributes left untouched
    // would fail the check.
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{5, 6, 5, 0, 16, 0});
    app_.initGLContextAttrs();
    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));

    eng::GLView::Config config;
    config.headless = true;
    // The view is opened before launch, since the title is read back from this same window.
    auto view = eng::GLView::open(config);
    ASSERT_NE(view, nullptr) << "no offscreen window";
    launchWithWindow(1152, 864);
    EXPECT_EQ(view->getTitle(), "Lumo Vomberka");
}

TEST_F(StoryAppTest, MissingFirstSceneIsLoggedAndEndsTheEngine) {
    // An empty pointer plays the factory that fails. Launch still returns true, so the failure
    // shows only in the ending flag, the absent running scene and the log.
    StoryApp::setFirstSceneFactory([] { return eng::Scene::Ptr(); });
    launchWithWindow(1152, 864);
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_TRUE(logged("no first scene"));
}

TEST_F(StoryAppTest, BackgroundStopsTheLoopAndPausesEvenSilentMusic) {
    launchWithWindow(1152, 864);
    // Switching music off must not hold back the pause call; the switch counts on the way back, as
    // the next test shows.
    OrviAudio::setMusicEnabled(false);
    app_.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(count("pauseAllEffects"), 1);
    EXPECT_EQ(count("pauseBackgroundMusic"), 1);
}

TEST_F(StoryAppTest, ForegroundResumesOnlyWhatIsSwitchedOn) {
    struct Row {
        bool effect, music;
        int effectsResumed, musicResumed;
    } rows[] = {{true, true, 1, 1}, {false, true, 0, 1}, {true, false, 1, 0}, {false, false, 0, 0}};
    launchWithWindow(1152, 864);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "EFFECT " << row.effect << " MUSIC " << row.music);
        OrviAudio::setEffectEnabled(row.effect);
        OrviAudio::setMusicEnabled(row.music);
        app_.applicationDidEnterBackground();
        // Drops the calls made so far, including the pauses, so the counts below belong to the
        // foreground step alone. The loop itself must restart in every row, whatever the switches
        // say.
        player_->clearCalls();
        app_.applicationWillEnterForeground();
        EXPECT_TRUE(director().isAnimating());
        EXPECT_EQ(count("resumeAllEffects"), row.effectsResumed);
        EXPECT_EQ(count("resumeBackgroundMusic"), row.musicResumed);
    }
}

TEST_F(StoryAppTest, ShortcutsReachTheBrowserAndVersionThroughTheApplication) {
    auto& opener = eng::RecordingUrlOpener::install();
    ASSERT_EQ(eng::Application::getInstance(), &app_);
    GlobalVar::jniShowUrl("https://example.org/kalimerta");
    // The file address must be dropped: after two requests the opener holds one entry, the https
    // one.
    GlobalVar::jniShowUrl("file:///etc/passwd");
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0].url, "https://example.org/kalimerta");
    EXPECT_EQ(GlobalVar::jniGetVersion(), KAL_VERSION_TEXT);
    eng::UrlOpener::install(nullptr);
}

TEST(StoryAppLoad, SecondLoadKeepsTheFirstObject) {
    struct Line {
        eng::LogPriority priority;
        std::string tag, text;
    };
    // The entry runs once per process; a repeated run of this test cannot see the first load.
    if (storyAppInstance() != nullptr) GTEST_SKIP() << "the library-load entry already ran in this process";
    std::vector<Line> lines;
    eng::Log::setSink([&](eng::LogPriority p, const std::string& tag, const std::string& m) {
        lines.push_back({p, tag, m});
    });
    storyAppLibraryLoad(nullptr);
    StoryApp* first = storyAppInstance();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, eng::LogPriority::Debug);
    EXPECT_EQ(lines[0].tag, "main");
    // A repeated load must leave the pointer as it was and say so in its last log line, where the
    // first load logged a single debug line.
    storyAppLibraryLoad(nullptr);
    EXPECT_EQ(storyAppInstance(), first);
    // The sink refers to the local vector, so it is replaced while that vector is still alive.
    eng::Log::setSink({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().text.find("keeping"), std::string::npos);
}

}  // namespace
}  // namespace kaltest
