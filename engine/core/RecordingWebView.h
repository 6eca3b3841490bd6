#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WebView.h"
#include "engine/core/WebViewBackend.h"

namespace eng {

// Test web view: records what the program asked and what the views answered,
// with the shared clock's time, and reports nothing by itself; a test fires
// each piece of news, which then arrives as a real page's would.
class RecordingWebView : public WebViewBackend {
public:
    struct Call {
        double time = 0;
        std::string what;    // "load", "fit" or "answer"
        std::string url;     // empty for "fit"
        bool value = false;  // the fit, or should-start's answer
    };

    // Installs a fresh recorder as the shared backend and returns it.
    static RecordingWebView& install();

    void load(const std::shared_ptr<WebView>& view, const std::string& url) override;
    void answered(const std::shared_ptr<WebView>& view, const std::string& url, bool follow) override;
    void setScalesPageToFit(const std::shared_ptr<WebView>& view, bool fit) override;

    // Posts news for `view` through the task queue, as a browser would.
    static void fire(const std::shared_ptr<WebView>& view, WebView::Event event, const std::string& url);

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsNamed(const std::string& what) const;
    // should-start's answers, in order.
    std::vector<bool> answers() const;

private:
    std::vector<Call> calls_;
};

}  // namespace eng
