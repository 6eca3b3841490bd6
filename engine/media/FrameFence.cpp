/*
 * Limits how far the GL driver can fall behind by waiting, after each new fence, for the fence of
 * the frame before. The constructor looks up the EGL functions, and create_ alone then decides
 * between fences and glFinish().
 */
#include "engine/media/FrameFence.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

FrameFence::FrameFence() {
    EGLDisplay display = eglGetCurrentDisplay();
    const char* extensions = display != EGL_NO_DISPLAY ? eglQueryString(display, EGL_EXTENSIONS) : nullptr;
    if (!extensions || !std::strstr(extensions, "EGL_KHR_fence_sync")) {
        ENG_LOGI("FrameFence", "no EGL fence sync: each frame is finished before the next");
        return;
    }
    display_ = display;
    create_ = reinterpret_cast<Create>(eglGetProcAddress("eglCreateSyncKHR"));
    wait_ = reinterpret_cast<Wait>(eglGetProcAddress("eglClientWaitSyncKHR"));
    destroy_ = reinterpret_cast<Destroy>(eglGetProcAddress("eglDestroySyncKHR"));
    // One missing function turns fences off altogether, since create_ is what frameSubmitted()
    // checks.
    if (!create_ || !wait_ || !destroy_) create_ = nullptr;
}

FrameFence::~FrameFence() {
    if (previous_) destroy_(display_, previous_);
}

void FrameFence::frameSubmitted() {
    if (!create_) {
        glFinish();
        return;
    }
    void* fence = create_(display_, EGL_SYNC_FENCE_KHR, nullptr);
    if (previous_) {
        // Flushing here also sends the new fence on its way.
        wait_(display_, previous_, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
        destroy_(display_, previous_);
    }
    previous_ = fence;
    // Without a fence the next call has nothing to wait for, so this frame is finished now.
    if (!fence) glFinish();
}

}  // namespace eng
