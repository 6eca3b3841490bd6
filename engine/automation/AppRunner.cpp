#include "engine/automation/AppRunner.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/automation/Automation.h"
#include "engine/automation/FrameHook.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Application.h"
#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"
#include "engine/media/Screenshot.h"
#include "engine/system/FileUtils.h"
#include "engine/system/SeededRun.h"
#include "engine/system/SoundPlayer.h"

namespace eng {

void AppRunner::announce(const RunOptions& options) {
    if (!options.headless && !GLView::displayMissing()) return;
    std::fprintf(stderr,
                 "%s: drawing offscreen, nothing is shown. Ctrl+C stops it; --screenshot SECONDS:PATH "
                 "saves a frame; under Xvfb (xvfb-run -a ...) it runs as in a window.\n",
                 options.headless ? "headless (--headless)" : "headless (no display)");
}

int AppRunner::run(Application& app, const RunOptions& options) {
    if (std::string error; !options.checkOutputs(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!options.resources.empty()) FileUtils::getInstance().setResourceRoot(options.resources);
    if (options.seed) SeededRun::apply(*options.seed);
    std::unique_ptr<FrameHook> hook;
    if (std::string error; !Automation::forRun(options, hook, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A player shut down by an earlier run's exit plays again in this one.
    SoundPlayer::getInstance().start();
    app.initGLContextAttrs();
    GLView::Config config;
    config.width = options.width;
    config.height = options.height;
    config.headless = options.headless;
    auto view = GLView::open(config);
    if (!view) return 1;
    int code = 0;
    {
        Renderer renderer;
        if (!renderer.init()) return 1;
        view->onEnterBackground = [&app] { app.applicationDidEnterBackground(); };
        view->onEnterForeground = [&app] { app.applicationWillEnterForeground(); };
        view->onResized = [&app](int w, int h) { app.applicationScreenSizeChanged(w, h); };

        Director& director = Director::getInstance();
        if (!app.applicationDidFinishLaunching()) {
            ENG_LOGE("AppRunner", "launch failed");
            code = 1;
            director.end();
        } else if (!director.getRunningScene()) {
            // A launch that ended the engine has said why.
            if (!director.isEnding()) ENG_LOGE("AppRunner", "no first scene: the launch ran none");
            code = 1;
            director.end();
        }
        using WallClock = std::chrono::steady_clock;
        auto deadline = WallClock::now();
        std::size_t nextShot = 0;
        const auto& shots = options.screenshots;
        while (!director.isEnding()) {
            if (!view->pollEvents()) break;
            if (hook) hook->beforeStep();
            const double interval = director.getAnimationInterval();
            if (director.isAnimating()) {
                director.step(interval);
            } else if (hook) {
                // Stopped: nothing steps, but scripted time goes on so later input still comes.
                director.step(interval);
                Clock::getInstance().advance(interval);
            } else {
                // Stopped: nothing steps or draws, but host tasks and window events still get through.
                director.getTaskQueue().waitAndDrain(std::chrono::milliseconds(50));
                deadline = WallClock::now();
                continue;
            }
            renderer.drawFrame();
            const double now = Clock::getInstance().now();
            bool written = true;
            for (; written && nextShot < shots.size() && now + 1e-9 >= shots[nextShot].first; ++nextShot) {
                // A failure has logged its one line.
                written = Screenshot::capturePNG(shots[nextShot].second);
                if (written)
                    ENG_LOGI("AppRunner", "screenshot %s at %.3f s", shots[nextShot].second.c_str(), now);
            }
            if (written && hook) written = hook->afterDraw();
            if (!written) {
                code = 1;
                director.end();
            }
            view->swapBuffers();
            if (options.quitAfter && now + 1e-9 >= *options.quitAfter) {
                // After the swap: tells a watcher the frame is out and the run is ending.
                ENG_LOGI("AppRunner", "quitting at %.3f s (--quit-after)", now);
                director.end();
            }
            if (!view->isHeadless() || options.plain()) {
                // Pacing only; the engine's time is the fixed step, never the wall clock.
                deadline +=
                    std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(interval));
                const auto wall = WallClock::now();
                if (deadline < wall) deadline = wall;
                std::this_thread::sleep_until(deadline);
            }
        }
        if (hook && !hook->finish()) code = 1;
        // Scenes go while the context can still free their textures.
        director.reset();
    }
    return code;
}

}  // namespace eng
