/*
 * Answers a load through WebView::report: first ShouldStart, then DidFail once the answer is to
 * follow; otherwise nothing more is reported.
 */
#include "engine/core/DesktopWebView.h"

#include "engine/core/WebView.h"

namespace eng {

void DesktopWebView::load(const std::shared_ptr<WebView>& view, const std::string& url) {
    WebView::report(view, WebView::Event::ShouldStart, url);
}

void DesktopWebView::answered(const std::shared_ptr<WebView>& view, const std::string& url, bool follow) {
    if (follow) WebView::report(view, WebView::Event::DidFail, url, true);
}

}  // namespace eng
