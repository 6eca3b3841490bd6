#pragma once
#include <memory>
#include <string>

namespace eng {

class WebView;

// Where a WebView's pages come from. A backend reports what the page does
// through WebView::report (from any thread): should-start first for every
// address the view is to follow, then, after a true answer, did-finish or
// did-fail. The desktop default has no browser: a load asks should-start and,
// once followed, fails one frame later.
class WebViewBackend {
public:
    static WebViewBackend& getInstance();
    // Replaces the shared backend (null brings back the default).
    static void install(std::unique_ptr<WebViewBackend> backend);

    virtual ~WebViewBackend() = default;
    // The program's own load or reload of `url`.
    virtual void load(const std::shared_ptr<WebView>& view, const std::string& url) = 0;
    // The view's answer to should-start for `url`.
    virtual void answered(const std::shared_ptr<WebView>& view, const std::string& url, bool follow) = 0;
    virtual void setScalesPageToFit(const std::shared_ptr<WebView>& view, bool fit) = 0;
};

}  // namespace eng
