/*
 * Feeds timed input into the engine's dispatcher, the app hooks and web views. deliver() runs once
 * a frame: it first runs the steps in later_ whose wait is over, then passes newly due inputs to
 * start(), which acts at once and queues the remaining phases in later_. Because the queue is
 * handled before new input, a step queued with a wait of 0 runs in the next frame, not the current
 * one.
 */
#include "engine/automation/ScriptPlayer.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Log.h"
#include "engine/core/WebView.h"

namespace eng {
namespace {

constexpr double kTimeSlack = 1e-9;  // the clock sums frame steps; 60 of 1/60 may fall just short of 1

std::string touchDetail(const char* phase, int id, Vec2 p) {
    return std::string("touch ") + phase + " id=" + std::to_string(id) + " x=" + EventTrace::number(p.x) +
           " y=" + EventTrace::number(p.y);
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptedInput> inputs, Hooks hooks, EventTrace* trace)
    : inputs_(std::move(inputs)), hooks_(std::move(hooks)), trace_(trace) {}

// Callers note an input before dispatching it, so in the trace it precedes whatever it sets off.
void ScriptPlayer::note(const std::string& detail) const {
    if (trace_) trace_->write("input", detail);
}

void ScriptPlayer::deliver(double now) {
    std::vector<Later> due;
    // Due steps are moved out before any of them runs, so later_ is not being walked while app
    // callbacks execute. They keep the order in which they were queued.
    for (auto it = later_.begin(); it != later_.end();) {
        if (it->framesToWait-- == 0) {
            due.push_back(std::move(*it));
            it = later_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& step : due) step.run();
    // Stops at the first input not yet due, which is why the list must be sorted. One long frame
    // may start several inputs.
    for (; next_ < inputs_.size() && inputs_[next_].time <= now + kTimeSlack; ++next_) start(inputs_[next_]);
}

void ScriptPlayer::start(const ScriptedInput& input) {
    EventDispatcher& events = Director::getInstance().getEventDispatcher();
    switch (input.kind) {
        case ScriptedInput::Kind::Touch: {
            const int id = nextTouchId_++;
            // Without a move the touch ends where it began.
            const Vec2 end = input.moveTo.value_or(input.at);
            note(touchDetail("began", id, input.at));
            events.touchBegan(id, input.at);
            int wait = 0;
            if (input.moveTo) {
                // With a move, this step waits 0 and the end waits 1: begun in frame 10, the touch
                // moves in 11 and ends in 12. Without one the end waits 0 and comes in frame 11.
                // The lambdas hold this, so the player must stay at its address while steps are
                // queued.
                later_.push_back({wait++, [this, id, end] {
                                      note(touchDetail("moved", id, end));
                                      Director::getInstance().getEventDispatcher().touchMoved(id, end);
                                  }});
            }
            later_.push_back({wait, [this, id, end, cancel = input.cancel] {
                                  note(touchDetail(cancel ? "cancelled" : "ended", id, end));
                                  EventDispatcher& events = Director::getInstance().getEventDispatcher();
                                  if (cancel)
                                      events.touchCancelled(id, end);
                                  else
                                      events.touchEnded(id, end);
                              }});
            break;
        }
        case ScriptedInput::Kind::BackKey:
            note("key back pressed");
            events.keyPressed(KeyListener::kBackKey);
            later_.push_back({0, [this] {
                                  note("key back released");
                                  Director::getInstance().getEventDispatcher().keyReleased(
                                      KeyListener::kBackKey);
                              }});
            break;
        case ScriptedInput::Kind::Background:
            note("background");
            // Calling an empty std::function would throw, so an unset hook is skipped; the trace
            // line is written all the same.
            if (hooks_.background) hooks_.background();
            break;
        case ScriptedInput::Kind::Foreground:
            note("foreground");
            if (hooks_.foreground) hooks_.foreground();
            break;
        case ScriptedInput::Kind::WebViewLink:
            note("webview link " + EventTrace::quote(input.url));
            // A result of 0 only logs a warning, and the script plays on.
            if (WebView::followLink(input.url) == 0)
                ENG_LOGW("ScriptPlayer", "webview link: no web view is running");
            break;
    }
}

}  // namespace eng
