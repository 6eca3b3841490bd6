#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/View.h"
#include "engine/media/FrameFence.h"
#include "engine/media/GLContextAttrs.h"

union SDL_Event;
struct SDL_Window;

namespace eng {

// The window and its GL ES 2 context. Headless, the same drawing goes into an
// offscreen surface (SDL's offscreen driver on EGL). Window events become
// touches and keys in design points, through the letterbox of the Director's View;
// losing focus, minimising or going to the background cancels the touches that are down.
class GLView {
public:
    struct Config {
        std::string title = "kalimerta";
        int width = 1152;
        int height = 864;
        bool headless = false;
    };

    // Opens the window and makes its context current; null (and a log line) on failure.
    static std::unique_ptr<GLView> open(const Config& config);
    // The open view, or null.
    static GLView* current();
    ~GLView();
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    // Read before the window opens.
    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs getGLContextAttrs();
    // True without a display, or when SDL is already told to draw offscreen.
    static bool displayMissing();

    void setTitle(const std::string& title);
    std::string getTitle() const;
    bool isHeadless() const { return headless_; }
    // Drawable pixels.
    Size getFrameSize() const;
    void setFrameSize(int width, int height);
    // Delegates to the Director's View; afterwards the win size is the design size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);

    // Drains the window's events; returns false once the window was closed.
    bool pollEvents();
    // One event: input to the Director's EventDispatcher, life-cycle to the hooks.
    void handleEvent(const SDL_Event& event);
    // Swaps, then waits until the driver is at most one frame behind.
    void swapBuffers();

    std::function<void()> onEnterBackground;
    std::function<void()> onEnterForeground;
    std::function<void(int width, int height)> onResized;

private:
    GLView() = default;
    void syncFrameSize();
    Vec2 windowPointToPixel(float x, float y) const;
    void cancelTouches();
    void goBackground();
    void goForeground();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameFence> fence_;  // goes before the context
    bool headless_ = false;
    bool closed_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
};

}  // namespace eng
