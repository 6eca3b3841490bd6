/*
 * Routes a message to the log when there is no visible desktop, and otherwise to SDL on a detached
 * thread, so show() returns without waiting for the user.
 */
#include "engine/system/SdlMessageBox.h"

#include <SDL.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

bool SdlMessageBox::isHeadless() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The null test comes first because strcmp needs a valid string.
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

void SdlMessageBox::show(const std::string& title, const std::string& message) {
    if (isHeadless()) {
        ENG_LOGI("MessageBox", "%s: %s", title.c_str(), message.c_str());
        return;
    }
    // The thread owns copies of the texts.
    std::thread([title, message] {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
            ENG_LOGW("MessageBox", "could not show a message box: %s", SDL_GetError());
    }).detach();
}

}  // namespace eng
