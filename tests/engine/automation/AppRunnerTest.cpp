/*
 * Runs small apps through AppRunner::run without a visible window and checks the exit code, the
 * number of stepped frames, the screenshots and the error output; it also checks how RunOptions
 * parses and refuses command lines. CountingApp is the app under the runner, and its flags, set
 * before the run, choose how its launch goes wrong or stops. The runner opens its own window and
 * works on the Director singleton, so the fixture closes the shared window and resets the director
 * first.
 */
#include "engine/automation/AppRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../media/MediaFixture.h"
#include "engine/core/Layer.h"
#include "engine/media/Application.h"
#include "engine/media/TextureCache.h"

namespace kaltest {
namespace {

// Launches with a green scene; counts the frames its scene was stepped.
class CountingApp : public eng::Application {
public:
    bool launchResult = true;
    // Stops the loop before the first frame and leaves the end of the engine to a posted task, so
    // it tests that tasks are served while no frame is stepped.
    bool stopAtLaunch = false;
    bool runsScene = true;
    // Ends the engine during launch. With runsScene false this is an app that gave up by itself.
    bool endsAtLaunch = false;
    std::function<void()> onFrame;
    int frames = 0;
    eng::GLContextAttrs attrs{8, 8, 8, 8, 24, 8};

    void initGLContextAttrs() override { eng::GLView::setGLContextAttrs(attrs); }
    bool applicationDidFinishLaunching() override {
        eng::GLView::current()->setTitle("Uji");
        setAnimationInterval(1.0 / 60.0);
        eng::GLView::current()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        auto scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({0, 200, 0, 255}));
        // The interval of 0 at the end of this call means each frame step, so frames counts steps.
        scene->schedule(
            "count",
            [this](float) {
                ++frames;
                // An empty std::function throws when called, and most tests set no hook.
                if (onFrame) onFrame();
            },
            0);
        if (runsScene) eng::Director::getInstance().runWithScene(scene);
        if (endsAtLaunch) eng::Director::getInstance().end();
        if (stopAtLaunch) {
            auto& director = eng::Director::getInstance();
            director.stopAnimation();
            // The capture refers to the Director singleton and not to the local name, so it still
            // holds when the task runs after launch has returned.
            director.getTaskQueue().post([&director] { director.end(); });
        }
        return launchResult;
    }
};

class AppRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MediaWindow::close();  // the runner opens its own window
        eng::Director::getInstance().reset();
        // The process id keeps test processes that run side by side out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("kal_runner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        eng::Director::getInstance().reset();
    }
    std::filesystem::path dir_;
};

TEST_F(AppRunnerTest, RunsFixedStepsForTheGivenTimeAndWritesScreenshots) {
    CountingApp app;
    eng::RunOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 200;
    options.quitAfter = 0.5;
    const std::string shot = (dir_ / "shot.png").string();
    options.screenshots = {{0.25, shot}};
    EXPECT_EQ(eng::AppRunner::run(app, options), 0);
    EXPECT_EQ(app.frames, 30) << "0.5 s at 1/60 s a frame, whatever the wall clock did";
    auto image = eng::TextureCache::loadImageFile(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 320);
    const auto& px = image->pixels();
    // Four bytes a pixel, rows of 320, so (10, 100) starts at (100 * 320 + 10) * 4 = 128040, and
    // index 1 is green. The bars are about 26 pixels wide on each side, which puts x = 10 in a bar
    // and x = 160 in the middle of the green layer.
    const auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 320 + x) * 4]; };
    // 1024 x 768 fits 320 x 200 at 0.26: 267 x 200 with bars left and right.
    EXPECT_LT(at(10, 100)[1], 10) << "bar";
    EXPECT_GT(at(160, 100)[1], 190) << "design area";
    EXPECT_EQ(eng::GLView::current(), nullptr) << "the window closes with the run";
}

TEST_F(AppRunnerTest, StoppedLoopStepsNothingButStillRunsHostTasks) {
    CountingApp app;
    app.stopAtLaunch = true;
    eng::RunOptions options;
    options.headless = true;
    options.quitAfter = 1;
    EXPECT_EQ(eng::AppRunner::run(app, options), 0);
    EXPECT_EQ(app.frames, 0);
}

TEST_F(AppRunnerTest, FailedLaunchEndsWithAnError) {
    CountingApp app;
    app.launchResult = false;
    eng::RunOptions options;
    options.headless = true;
    // No quitAfter is set, so the false from launch has to end this run. The app did run its
    // scene, which shows that the return value alone makes the failure.
    EXPECT_EQ(eng::AppRunner::run(app, options), 1);
    EXPECT_EQ(eng::Application::getInstance(), &app);
}

TEST_F(AppRunnerTest, ALaunchWithoutAFirstSceneIsAFailedRun) {
    CountingApp app;
    app.runsScene = false;
    eng::RunOptions options;
    options.headless = true;
    options.quitAfter = 1;
    // GetCapturedStderr ends the capture, so each run needs a capture of its own.
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::AppRunner::run(app, options), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("E/AppRunner: no first scene"), std::string::npos);

    // An app that found no scene, said so and ended the engine: still a failed run, and no second line.
    app.endsAtLaunch = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::AppRunner::run(app, options), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("AppRunner"), std::string::npos);
}

TEST_F(AppRunnerTest, AScreenshotThatCannotBeWrittenEndsTheRunWithAnError) {
    CountingApp app;
    eng::RunOptions options;
    options.headless = true;
    options.width = 64;
    options.height = 48;
    options.quitAfter = 1;
    std::filesystem::create_directories(dir_ / "gone");
    options.screenshots = {{0.25, (dir_ / "gone" / "shot.png").string()},
                           {0.5, (dir_ / "later.png").string()}};
    // The folder is there at the start, so the run begins; it goes before the shot.
    app.onFrame = [this] { std::filesystem::remove_all(dir_ / "gone"); };
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::AppRunner::run(app, options), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // 15 steps of 1/60 s are 0.25 s, the time of the first shot; the one due at 0.5 is given up
    // with the run. The hook fires on each frame, and remove_all on a path already gone just
    // returns 0.
    EXPECT_EQ(app.frames, 15) << "ended at the failed shot";
    EXPECT_NE(err.find("E/Screenshot: screenshot " + (dir_ / "gone" / "shot.png").string() +
                       " could not be written"),
              std::string::npos)
        << err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "later.png"));

    // The folder "none" is never made. A refusal up front gives 2, where a run that began and then
    // failed gives 1.
    options.screenshots = {{0.25, (dir_ / "none" / "shot.png").string()}};
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::AppRunner::run(app, options), 2)
        << "a folder missing at the start is refused before the run";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be written, no folder"), std::string::npos);
}

TEST(RunOptionsTest, ParsesTheAutomationOptions) {
    std::string error;
    auto o =
        eng::RunOptions::parse({"--headless", "--quit-after", "12.5", "--screenshot", "3:/tmp/b.png",
                                "--screenshot", "1.5:/tmp/a.png", "--resources", "res", "--size", "800x480"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->quitAfter, 12.5);
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0], std::make_pair(1.5, std::string("/tmp/a.png"))) << "sorted by time";
    EXPECT_EQ(o->resources, "res");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 480);

    auto defaults = eng::RunOptions::parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    // quitAfter is an optional: this checks that no limit is set, not that the limit is 0.
    EXPECT_FALSE(defaults->quitAfter);
    EXPECT_EQ(defaults->width, 1152);
    EXPECT_EQ(defaults->height, 864);
    EXPECT_TRUE(
        eng::RunOptions::parse({"--quit-after", "2", "--screenshot", "2:/a.png", "--scene", ""}, error))
        << "a shot in the last frame is taken; an empty scene name is the app's to refuse";

    // Each row breaks one rule: a missing or non-numeric value, a negative, infinite or too large
    // time, a shot without a path, a size that is not two positive numbers, an unknown option. Two
    // rows are valid option by option but ask for a shot or dump after the run has ended, such as
    // 1.5 s in a run of 1 s. "--scene" fails here for want of a value, unlike the empty one above.
    const std::vector<std::vector<std::string>> bad = {{"--quit-after"},
                                                       {"--quit-after", "soon"},
                                                       {"--quit-after", "-1"},
                                                       {"--screenshot", "3"},
                                                       {"--screenshot", "x:/a.png"},
                                                       {"--screenshot", "3:"},
                                                       {"--size", "800"},
                                                       {"--size", "0x10"},
                                                       {"--size", "800x480x2"},
                                                       {"--fullscreen"},
                                                       {"--quit-after", "inf"},
                                                       {"--quit-after", "nan"},
                                                       {"--quit-after", "2e9"},
                                                       {"--screenshot", "-1:/a.png"},
                                                       {"--quit-after", "1", "--screenshot", "1.5:/a.png"},
                                                       {"--dump", "3:/a.json", "--quit-after", "2"},
                                                       {"--scene"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args.back());
        // Without this, the message left by the row before could satisfy the check that a refusal
        // explains itself.
        error.clear();
        EXPECT_FALSE(eng::RunOptions::parse(args, error));
        EXPECT_FALSE(error.empty());
    }
}

// A headless run keeps real time unless an automation option asks for a checked run.
TEST(RunOptionsTest, OnlyARunWithoutAutomationIsPlain) {
    const auto dir = std::filesystem::temp_directory_path() / ("kal_plain_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "run.txt").string();
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before a row is parsed.
    std::ofstream(script) << "1 background\n";
    const struct {
        std::vector<std::string> args;
        bool plain;
    } rows[] = {
        {{}, true},
        {{"--headless", "--seed", "7", "--size", "320x200", "--scene", "SceneMenu", "--resources", "res"},
         true},
        {{"--headless", "--script", script}, false},
        {{"--headless", "--at", "1:background"}, false},
        {{"--headless", "--trace", (dir / "t.txt").string()}, false},
        {{"--headless", "--dump", "1:" + (dir / "d.json").string()}, false},
        {{"--headless", "--screenshot", "1:" + (dir / "s.png").string()}, false},
        {{"--headless", "--quit-after", "5"}, false},
    };
    for (const auto& row : rows) {
        std::string line;
        for (const auto& a : row.args) line += a + " ";
        SCOPED_TRACE(line);
        std::string error;
        const auto o = eng::RunOptions::parse(row.args, error);
        EXPECT_TRUE(o) << error;
        // A failed parse has no options to ask and counts as not plain here. That would match the
        // false rows by accident, which is why the success of the parse is checked on its own
        // above.
        EXPECT_EQ(o && o->plain(), row.plain);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kaltest
