#pragma once
#include "engine/core/WebViewBackend.h"

namespace eng {

// The desktop's web view: there is no embedded browser, so every load asks
// should-start and, when the view follows it, reports did-fail one frame
// later, as a device without a connection would.
class DesktopWebView : public WebViewBackend {
public:
    void load(const std::shared_ptr<WebView>& view, const std::string& url) override;
    void answered(const std::shared_ptr<WebView>& view, const std::string& url, bool follow) override;
    void setScalesPageToFit(const std::shared_ptr<WebView>&, bool) override {}
};

}  // namespace eng
