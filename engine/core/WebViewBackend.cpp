/*
 * Holds the one backend that web views share, creating the desktop default on first use.
 */
#include "engine/core/WebViewBackend.h"

#include "engine/core/DesktopWebView.h"

namespace eng {
namespace {

std::unique_ptr<WebViewBackend>& slot() {
    static std::unique_ptr<WebViewBackend> backend;
    return backend;
}

}  // namespace

WebViewBackend& WebViewBackend::getInstance() {
    auto& backend = slot();
    if (!backend) backend = std::make_unique<DesktopWebView>();
    return *backend;
}

// Destroys the previous backend, so a reference from getInstance must not be kept across this
// call.
void WebViewBackend::install(std::unique_ptr<WebViewBackend> backend) { slot() = std::move(backend); }

}  // namespace eng
