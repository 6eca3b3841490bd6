/*
 * Runs one page headless for a minute and compares the process's peak memory at five seconds with
 * the peak at the end. A callback scheduled on the page's scene takes the first reading from
 * inside the run; the second is taken once the run has returned.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/SceneTable.h"
#include "app/StoryApp.h"
#include "engine/automation/AppRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/system/FileUtils.h"
#include "support/PeakMemory.h"

namespace kaltest {

namespace {

namespace fs = std::filesystem;
using kaltest::peakKilobytes;

// With nothing to wait for at the swap, frames the driver has not drawn yet
// must not pile up: a long headless run peaks where a short one does.
TEST(HeadlessMemoryTest, APageRunForAMinuteStaysAtItsPeakAfterFiveSeconds) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so the peak grows for its own reasons";
#endif
    const fs::path tree = fs::absolute("placeholder-resources");
    ASSERT_TRUE(fs::exists(tree / ".written")) << "build the placeholder_resources target";
    const fs::path data = fs::temp_directory_path() / ("kal_memory_" + std::to_string(::getpid()));
    eng::FileUtils::getInstance().setWritablePath(data.string());

    SceneTable::install();
    // Negative means not read yet. A run that never reaches five seconds leaves it so and fails
    // the check for a positive value.
    long atFive = -1;
    StoryApp app;
    StoryApp::setFirstSceneFactory([&atFive] {
        eng::Scene::Ptr scene = SceneCatalogue::find("Scene01")();
        scene->schedule(
            "peak",
            [&atFive](float) {
                if (atFive < 0 && eng::Clock::getInstance().now() >= 5.0) atFive = peakKilobytes();
            },
            0);
        return scene;
    });
    eng::RunOptions options;
    options.headless = true;
    options.width = 256;
    options.height = 192;
    options.quitAfter = 60;
    options.resources = tree.string();
    EXPECT_EQ(eng::AppRunner::run(app, options), 0);
    const long atSixty = peakKilobytes();
    // The factory set above refers to a local variable of this test, so it must not outlive it.
    StoryApp::setFirstSceneFactory(StoryApp::defaultFirstSceneFactory());
    eng::FileUtils::getInstance().reset();
    fs::remove_all(data);

    ASSERT_GT(atFive, 0);
    // The limit is 8192 kB: from 100000 kB at five seconds, 108191 passes and 108192 fails.
    EXPECT_LT(atSixty - atFive, 8 * 1024) << "peak " << atFive << " kB at 5 s, " << atSixty << " kB at 60 s";
}

}  // namespace
}  // namespace kaltest
