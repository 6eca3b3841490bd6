#pragma once
#include <string>

#include "engine/host/HostValue.h"

// What the host's general wrapper tells the app: paused, resumed, and a
// screenshot copied to shared storage. Each handler runs on the engine's
// thread.
class FenwaWrapperListener {
public:
    FenwaWrapperListener() = delete;

    static constexpr const char* kScreenshotTitle = "Screenshot Captured";

    static void onCopyFileToSDSuccess(std::string text);
    // Stops the frame loop and pauses effects, and the music if it plays.
    static void onAppPaused();
    // Restarts the frame loop and resumes effects and music, switches or not.
    static void onAppResumed();
};

// Called by the host on a thread of its choosing; each hands its handler to
// the engine's thread, in order of arrival.
extern "C" {
void Java_com_orvikarya_wrapper_FenwaWrapper_onCopyFileToSDSuccess(eng::HostEnv* env, eng::HostRef self,
                                                                   eng::HostRef text);
void Java_com_orvikarya_wrapper_FenwaWrapper_onAppPaused(eng::HostEnv* env, eng::HostRef self);
void Java_com_orvikarya_wrapper_FenwaWrapper_onAppResumed(eng::HostEnv* env, eng::HostRef self);
}
