/*
 * Opens an SDL window with its GL ES 2 context, one at a time, and turns its events into calls on
 * the Director. open() sets hints and attributes before creating the window and then the context,
 * and only full success registers the view in g_current. pollEvents() feeds handleEvent(), which
 * takes pointer positions to drawable pixels and then to design points. mouseDown_, background_
 * and closed_ carry state between events, so a cancelled press sends no end and the background
 * hook runs once per trip.
 */
#include "engine/media/GLView.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "engine/system/MessageBox.h"

namespace eng {
namespace {
GLView* g_current = nullptr;
GLContextAttrs g_attrs;
bool g_sdlVideoInit = false;

// Keeps the low 30 bits, so adding 1 stays within a 32-bit int and never gives 0: finger 0 becomes
// touch 1.
int fingerTouchId(SDL_FingerID finger) {
    // Mouse is touch 0; fingers start at 1.
    return 1 + static_cast<int>(finger & 0x3fffffff);
}
}  // namespace

void GLView::setGLContextAttrs(GLContextAttrs attrs) { g_attrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }

bool GLView::displayMissing() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return !(x11 && *x11) && !(wayland && *wayland);
}

GLView* GLView::current() { return g_current; }

std::unique_ptr<GLView> GLView::open(const Config& config) {
    if (g_current) {
        ENG_LOGE("GLView", "a window is open already");
        return nullptr;
    }
    const bool headless = config.headless || displayMissing();
    // The video driver has to be chosen before SDL video starts and is overwritten; the last
    // argument of 0 keeps an audio driver that is already set.
    if (headless) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // A GLX context cannot be GL ES on Xvfb; EGL can.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // SDL video is started once; a view opened after an earlier one was closed reuses it.
    if (!g_sdlVideoInit) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            ENG_LOGE("GLView", "SDL video: %s", SDL_GetError());
            return nullptr;
        }
        g_sdlVideoInit = true;
    }
    // SDL uses these when it creates the window and the context, so they are set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, g_attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, g_attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, g_attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, g_attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, g_attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, g_attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The constructor is private, so make_unique cannot be used. From here on a failed return runs
    // the destructor, which skips handles that are still null.
    std::unique_ptr<GLView> view(new GLView());
    view->headless_ = headless;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless) flags |= SDL_WINDOW_HIDDEN;
    view->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, flags);
    if (!view->window_) {
        ENG_LOGE("GLView", "window: %s", SDL_GetError());
        return nullptr;
    }
    view->context_ = SDL_GL_CreateContext(view->window_);
    if (!view->context_) {
        ENG_LOGE("GLView", "GL ES 2 context: %s", SDL_GetError());
        SDL_DestroyWindow(view->window_);
        // Cleared so that the destructor does not destroy the window a second time.
        view->window_ = nullptr;
        return nullptr;
    }
    SDL_GL_MakeCurrent(view->window_, view->context_);
    // The frame loop paces itself; a blocking swap would only add to it.
    SDL_GL_SetSwapInterval(0);
    // The fence and the texture limit below both need the context made current above.
    view->fence_ = std::make_unique<FrameFence>();
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    TextureCache::setMaxTextureSize(maxTexture);
    g_current = view.get();
    view->syncFrameSize();
    return view;
}

GLView::~GLView() {
    // A message box still up would outlive the app, and its thread would call SDL after the window.
    MessageBox::getInstance().closeShown();
    if (g_current == this) g_current = nullptr;
    fence_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void GLView::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

std::string GLView::getTitle() const { return SDL_GetWindowTitle(window_); }

Size GLView::getFrameSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The size asked for is in window units; the View then receives the drawable size, which can be
// larger on a high-density screen.
void GLView::setFrameSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    syncFrameSize();
}

void GLView::syncFrameSize() { Director::getInstance().getView().setFrameSize(getFrameSize()); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    Director::getInstance().getView().setDesignResolutionSize({width, height}, policy);
}

// Nothing resets closed_, so once the window is closed later calls return false too. Events still
// in the queue are handled first.
bool GLView::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    return !closed_;
}

Vec2 GLView::windowPointToPixel(float x, float y) const {
    // Window points and drawable pixels differ on high-density screens.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size px = getFrameSize();
    // A window 1152 points wide with 2304 drawable pixels gives sx = 2, so x = 100 becomes 200. A
    // window size of 0 falls back to a scale of 1 instead of dividing by zero.
    const float sx = ww > 0 ? px.width / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? px.height / static_cast<float>(wh) : 1.0f;
    return {x * sx, y * sy};
}

// With mouseDown_ cleared, the motion and button release that follow are ignored, so listeners get
// no end after a cancel.
void GLView::cancelTouches() {
    // The button or finger may come up where we no longer hear it.
    mouseDown_ = false;
    Director::getInstance().getEventDispatcher().cancelAllTouches();
}

void GLView::goBackground() {
    // Touches are cancelled even when the app is already in the background. The hook below runs
    // only on the change, since a minimise and an app event can both lead here.
    cancelTouches();
    if (background_) return;
    background_ = true;
    if (onEnterBackground) onEnterBackground();
}

void GLView::goForeground() {
    // A window restored from its maximised state also arrives here, with no background to leave.
    if (!background_) return;
    background_ = false;
    if (onEnterForeground) onEnterForeground();
}

void GLView::handleEvent(const SDL_Event& event) {
    Director& director = Director::getInstance();
    EventDispatcher& events = director.getEventDispatcher();
    const View& view = director.getView();
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            director.end();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // The View is updated before the hook, so onResized already finds the new
                    // frame size there.
                    syncFrameSize();
                    const Size s = getFrameSize();
                    if (onResized) onResized(static_cast<int>(s.width), static_cast<int>(s.height));
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED: goBackground(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouches(); break;
                case SDL_WINDOWEVENT_RESTORED: goForeground(); break;
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    director.end();
                    break;
                default: break;
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND: goBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: goForeground(); break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events too; their mouse copies would double them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            events.touchBegan(0, view.windowToDesign(windowPointToPixel(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion without a press is hovering, not a touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            events.touchMoved(0, view.windowToDesign(windowPointToPixel(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) break;
            mouseDown_ = false;
            events.touchEnded(0, view.windowToDesign(windowPointToPixel(event.button.x, event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size px = getFrameSize();
            // SDL gives finger positions as 0..1 fractions of the window, so they scale straight
            // to drawable pixels: 0.5 on a width of 1152 is 576.
            const Vec2 p = view.windowToDesign({event.tfinger.x * px.width, event.tfinger.y * px.height});
            const int id = fingerTouchId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                events.touchBegan(id, p);
            else if (event.type == SDL_FINGERMOTION)
                events.touchMoved(id, p);
            else
                events.touchEnded(id, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Escape and Android's back key both act as the back key, and other keys are ignored.
            // Dropping repeats makes a held key a single press.
            if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) break;
            if (event.key.repeat) break;
            if (event.type == SDL_KEYDOWN)
                events.keyPressed(KeyListener::kBackKey);
            else
                events.keyReleased(KeyListener::kBackKey);
            break;
        }
        default: break;
    }
}

void GLView::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    // The fence has to follow the swap, so that it marks the frame just submitted.
    fence_->frameSubmitted();
}

}  // namespace eng
