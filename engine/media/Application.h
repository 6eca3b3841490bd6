#pragma once
#include <string>

namespace eng {

// The program's one application object. Constructing it registers it; the
// runner calls the hooks at the matching moments.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or null.
    static Application* getInstance();

    // Once, after the window exists; false stops the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised (or the system sent the app away), and back.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Frame interval in seconds, handed to the Director.
    virtual void setAnimationInterval(double interval);
    // Before the window opens: hand the context attributes to GLView::setGLContextAttrs.
    virtual void initGLContextAttrs() {}
    // The window's drawable size changed.
    virtual void applicationScreenSizeChanged(int width, int height);

    // The app's version text, and a web address opened in the system browser
    // (http and https only; false when refused).
    virtual std::string getVersion() const;
    virtual bool openURL(const std::string& url);
};

}  // namespace eng
