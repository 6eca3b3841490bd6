/*
 * Appends each request to one list in call order, stamped with the shared clock, and lets a test
 * filter that list by name.
 */
#include "engine/core/RecordingWebView.h"

#include "engine/core/Clock.h"

namespace eng {

RecordingWebView& RecordingWebView::install() {
    auto backend = std::make_unique<RecordingWebView>();
    // Taken before the move, which leaves `backend` null; the reference is good only while the
    // installed backend lives.
    RecordingWebView& ref = *backend;
    WebViewBackend::install(std::move(backend));
    return ref;
}

void RecordingWebView::load(const std::shared_ptr<WebView>&, const std::string& url) {
    calls_.push_back({Clock::getInstance().now(), "load", url, false});
}

void RecordingWebView::answered(const std::shared_ptr<WebView>&, const std::string& url, bool follow) {
    calls_.push_back({Clock::getInstance().now(), "answer", url, follow});
}

void RecordingWebView::setScalesPageToFit(const std::shared_ptr<WebView>&, bool fit) {
    calls_.push_back({Clock::getInstance().now(), "fit", {}, fit});
}

// Adds no entry to the list itself.
void RecordingWebView::fire(const std::shared_ptr<WebView>& view, WebView::Event event,
                            const std::string& url) {
    WebView::report(view, event, url);
}

// Returns copies, so a result stays usable while later calls grow the list; an unknown name gives
// an empty one.
std::vector<RecordingWebView::Call> RecordingWebView::callsNamed(const std::string& what) const {
    std::vector<Call> out;
    for (const auto& c : calls_) {
        if (c.what == what) out.push_back(c);
    }
    return out;
}

std::vector<bool> RecordingWebView::answers() const {
    std::vector<bool> out;
    for (const auto& c : calls_) {
        if (c.what == "answer") out.push_back(c.value);
    }
    return out;
}

}  // namespace eng
