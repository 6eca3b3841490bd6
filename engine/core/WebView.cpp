/*
 * Passes page addresses to the installed backend and turns its news into state changes and
 * callbacks. loadURL and reload only ask the backend; what happens next comes back through report,
 * which queues a task, and deliver runs in that task to set the state and call the callback. News
 * for a view that has not entered a scene yet is kept by deliver, and onEnter sends it through
 * report again. One observer, shared by all views, hears the loads and their outcomes.
 */
#include "engine/core/WebView.h"

#include "engine/core/Director.h"
#include "engine/core/WebViewBackend.h"

namespace eng {
namespace {

WebView::Observer& observer() {
    static WebView::Observer o;
    return o;
}

void note(const char* what, const std::string& url, const char* answer = nullptr) {
    if (observer()) observer()(what, url, answer);
}

void findViews(const Node& node, std::vector<WebView::Ptr>& out) {
    for (const auto& child : node.getChildren()) {
        if (auto view = std::dynamic_pointer_cast<WebView>(child)) out.push_back(view);
        // Goes below a web view too, so nested ones are found.
        findViews(*child, out);
    }
}

}  // namespace

WebView::Ptr WebView::create() { return Node::create<WebView>(); }

// Needs a shared_ptr to own the view already, so methods that use it cannot be called from a
// constructor.
WebView::Ptr WebView::self() { return std::static_pointer_cast<WebView>(shared_from_this()); }

const char* WebView::toString(State state) {
    switch (state) {
        case State::Idle: return "idle";
        case State::Loading: return "loading";
        case State::Loaded: return "loaded";
        case State::Failed: return "failed";
    }
    return "idle";
}

void WebView::setObserver(Observer o) { observer() = std::move(o); }

void WebView::loadURL(const std::string& url) {
    // Set before should-start is answered, so a refused load still leaves its address here for
    // reload.
    url_ = url;
    note("load", url);
    WebViewBackend::getInstance().load(self(), url);
}

void WebView::reload() {
    note("reload", url_);
    WebViewBackend::getInstance().load(self(), url_);
}

void WebView::setScalesPageToFit(bool fit) {
    scalesPageToFit_ = fit;
    WebViewBackend::getInstance().setScalesPageToFit(self(), fit);
}

void WebView::report(const std::weak_ptr<WebView>& view, Event event, const std::string& url,
                     bool nextFrame) {
    // Holds only a weak pointer, so queued news does not keep a removed view alive.
    auto task = [view, event, url] {
        if (auto v = view.lock()) v->deliver(event, url);
    };
    TaskQueue& tasks = Director::getInstance().getTaskQueue();
    if (nextFrame)
        tasks.postNextFrame(std::move(task));
    else
        tasks.post(std::move(task));
}

int WebView::followLink(const std::string& url) {
    std::vector<Ptr> views;
    for (const auto& scene : Director::getInstance().activeScenes()) findViews(*scene, views);
    for (const auto& view : views) report(view, Event::ShouldStart, url);
    return static_cast<int>(views.size());
}

void WebView::onEnter() {
    Node::onEnter();
    entered_ = true;
    std::vector<std::pair<Event, std::string>> waiting;
    // Emptied before resending, so entering again does not replay old news.
    waiting.swap(waiting_);
    for (const auto& [event, url] : waiting) report(self(), event, url);
}

void WebView::deliver(Event event, const std::string& url) {
    if (!isRunning()) {
        if (!entered_) waiting_.emplace_back(event, url);
        return;
    }
    Ptr keep = self();  // the callback may take the view out of its tree
    switch (event) {
        case Event::ShouldStart: {
            const bool follow = shouldStart_ ? shouldStart_(*this, url) : true;
            note("should-start", url, follow ? "true" : "false");
            // A refusal leaves the address and state as they were, but the backend still gets the
            // answer.
            if (follow) {
                url_ = url;
                state_ = State::Loading;
            }
            WebViewBackend::getInstance().answered(keep, url, follow);
            break;
        }
        case Event::DidFinish:
            state_ = State::Loaded;
            note("finish", url);
            if (didFinish_) didFinish_(*this, url);
            break;
        case Event::DidFail:
            state_ = State::Failed;
            note("fail", url);
            if (didFail_) didFail_(*this, url);
            break;
    }
}

}  // namespace eng
