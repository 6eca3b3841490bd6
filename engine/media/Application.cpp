#include "engine/media/Application.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) ENG_LOGW("Application", "a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

void Application::setAnimationInterval(double interval) {
    Director::getInstance().setAnimationInterval(interval);
}

void Application::applicationScreenSizeChanged(int width, int height) {
    (void)width;
    (void)height;
}

}  // namespace eng
