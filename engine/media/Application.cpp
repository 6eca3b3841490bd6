/*
 * Keeps a global pointer to the application object, set on construction and cleared on
 * destruction, and passes the default calls on to the Director, AppVersion and UrlOpener.
 */
#include "engine/media/Application.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/system/AppVersion.h"
#include "engine/system/UrlOpener.h"

namespace eng {
namespace {
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) ENG_LOGW("Application", "a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // Only the registered object clears the pointer: when a second one has replaced the first,
    // destroying the first leaves the second registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(double interval) {
    Director::getInstance().setAnimationInterval(interval);
}

void Application::applicationScreenSizeChanged(int width, int height) {
    (void)width;
    (void)height;
}

std::string Application::getVersion() const { return AppVersion::text(); }

bool Application::openURL(const std::string& url) { return UrlOpener::getInstance().open(url); }

}  // namespace eng
