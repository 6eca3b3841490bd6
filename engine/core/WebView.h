#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

// A web page shown in a node. The page itself is the installed
// WebViewBackend's: every navigation, the program's own load, a redirect or
// a link the child follows, first asks should-start with the exact address,
// whatever its scheme; a true answer lets the view follow it, and then
// did-finish or did-fail comes for it.
//
// The three callbacks come on the engine's thread through the task queue,
// never inside loadURL, and are read when they are delivered, so they may be
// bound after the load. News for a view that has left its scene's tree, or
// is gone, is dropped; news that comes before the view first enters a
// running scene waits for it. The view is held while its own callback runs,
// so the callback may remove it.
class WebView : public Node {
public:
    using Ptr = std::shared_ptr<WebView>;
    enum class State { Idle, Loading, Loaded, Failed };
    enum class Event { ShouldStart, DidFinish, DidFail };
    using ShouldStartCallback = std::function<bool(WebView& view, const std::string& url)>;
    using Callback = std::function<void(WebView& view, const std::string& url)>;

    static Ptr create();
    std::string typeName() const override { return "WebView"; }

    void loadURL(const std::string& url);
    void reload();
    void setScalesPageToFit(bool fit);
    bool getScalesPageToFit() const { return scalesPageToFit_; }
    // Its answer decides whether the view follows the address; without one it does.
    void setOnShouldStartLoading(ShouldStartCallback callback) { shouldStart_ = std::move(callback); }
    void setOnDidFinishLoading(Callback callback) { didFinish_ = std::move(callback); }
    void setOnDidFailLoading(Callback callback) { didFail_ = std::move(callback); }

    // The address last loaded or followed.
    const std::string& getURL() const { return url_; }
    State getState() const { return state_; }
    static const char* toString(State state);

    // For backends, from any thread: news of the page, handed to the engine's
    // thread in order (one frame later with `nextFrame`).
    static void report(const std::weak_ptr<WebView>& view, Event event, const std::string& url,
                       bool nextFrame = false);
    // As if the child followed a link to `url` in every web view of the
    // running scenes: each gets a should-start. Returns how many views.
    static int followLink(const std::string& url);

    // Hears loads, reloads, should-start with its answer ("true" or "false",
    // null for the others), finish and fail: the automation trace.
    using Observer = std::function<void(const char* what, const std::string& url, const char* answer)>;
    static void setObserver(Observer observer);

    void onEnter() override;

private:
    Ptr self();
    void deliver(Event event, const std::string& url);

    std::string url_;
    State state_ = State::Idle;
    bool scalesPageToFit_ = false;
    bool entered_ = false;
    std::vector<std::pair<Event, std::string>> waiting_;
    ShouldStartCallback shouldStart_;
    Callback didFinish_;
    Callback didFail_;
};

}  // namespace eng
