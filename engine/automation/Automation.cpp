#include "engine/automation/Automation.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "engine/automation/SceneDump.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/media/GLView.h"
#include "engine/system/SoundPlayer.h"

namespace eng {
namespace {

// Through the view, as the window's own event would come, so its background
// state stays right.
std::function<void()> lifeCycleEvent(std::uint32_t type) {
    // The view is looked up when the event fires, not when the script is set up; without a view
    // the event is dropped.
    return [type] {
        GLView* view = GLView::current();
        if (!view) return;
        SDL_Event event{};
        event.type = type;
        view->handleEvent(event);
    };
}

}  // namespace

bool Automation::forRun(const RunOptions& options, std::unique_ptr<FrameHook>& hook, std::string& error) {
    hook.reset();
    if (!options.automated()) return true;
    auto automation = std::make_unique<Automation>(options);
    if (!automation->start(error)) return false;
    hook = std::move(automation);
    return true;
}

// Keeps a reference to the options, so they must outlive this object.
Automation::Automation(const RunOptions& options)
    : options_(options),
      player_(options.inputs,
              {lifeCycleEvent(SDL_APP_DIDENTERBACKGROUND), lifeCycleEvent(SDL_APP_DIDENTERFOREGROUND)},
              options.trace.empty() ? nullptr : &trace_) {}

// Harmless after an earlier finish, since detach returns at once when nothing is attached.
Automation::~Automation() { finish(); }

bool Automation::start(std::string& error) {
    if (!options_.trace.empty()) {
        if (!trace_.open(options_.trace)) {
            error = "--trace: cannot write " + options_.trace;
            return false;
        }
        trace_.attach();
    }
    // The silent device plays in real time while this clock runs at the machine's speed: how
    // many effects are still playing must not depend on that.
    SoundPlayer::getInstance().followEngineClock(true);
    followingClock_ = true;
    return true;
}

void Automation::beforeStep() { player_.deliver(Clock::getInstance().now()); }

bool Automation::afterDraw() {
    const double now = Clock::getInstance().now();
    const auto& dumps = options_.dumps;
    for (; nextDump_ < dumps.size() && now + 1e-9 >= dumps[nextDump_].first; ++nextDump_) {
        const std::string& path = dumps[nextDump_].second;
        if (!SceneDump::writeRunningScene(path)) {
            ENG_LOGE("Automation", "scene dump %s at %.3f s could not be written", path.c_str(), now);
            ++nextDump_;
            return false;
        }
        ENG_LOGI("Automation", "scene dump %s at %.3f s", path.c_str(), now);
    }
    return trace_.failure().empty() || traceKept();
}

bool Automation::traceKept() {
    if (!traceKept_) return false;
    // Unhooked first: the line goes past the log, whose observer writes into the trace.
    trace_.detach();
    if (trace_.close()) return true;
    traceKept_ = false;
    std::fprintf(stderr, "%s\n", trace_.failure().c_str());
    return false;
}

bool Automation::finish() {
    if (!finished_) {
        finished_ = true;
        traceKept();
    }
    if (followingClock_) {
        followingClock_ = false;
        SoundPlayer::getInstance().followEngineClock(false);
    }
    return traceKept_;
}

}  // namespace eng
