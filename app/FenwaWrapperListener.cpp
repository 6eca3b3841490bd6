#include "app/FenwaWrapperListener.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/host/HostBridge.h"
#include "engine/system/MessageBox.h"
#include "services/OrviAudio.h"

namespace {

void toEngineThread(eng::TaskQueue::Task task) {
    // The queue is drained while the frame loop is stopped too, so a resume
    // still gets through after a pause.
    eng::Director::getInstance().getTaskQueue().post(std::move(task));
}

}  // namespace

void FenwaWrapperListener::onCopyFileToSDSuccess(std::string text) {
    // Shown as received: the box never reads its texts as a format.
    eng::MessageBox::getInstance().show(kScreenshotTitle, text);
}

void FenwaWrapperListener::onAppPaused() {
    eng::Director::getInstance().stopAnimation();
    OrviAudio::pauseAllEffects();
    if (OrviAudio::isBackgroundMusicPlaying()) OrviAudio::pauseBackgroundMusic();
}

void FenwaWrapperListener::onAppResumed() {
    eng::Director::getInstance().startAnimation();
    OrviAudio::resumeAllEffects();
    OrviAudio::resumeBackgroundMusic();
}

extern "C" {

void Java_com_orvikarya_wrapper_FenwaWrapper_onCopyFileToSDSuccess(eng::HostEnv* env, eng::HostRef,
                                                                   eng::HostRef text) {
    // Copied now: the host's string is not ours once we return.
    std::string copy = eng::HostBridge::toText(env, text);
    toEngineThread(
        [copy = std::move(copy)]() mutable { FenwaWrapperListener::onCopyFileToSDSuccess(std::move(copy)); });
}

void Java_com_orvikarya_wrapper_FenwaWrapper_onAppPaused(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&FenwaWrapperListener::onAppPaused);
}

void Java_com_orvikarya_wrapper_FenwaWrapper_onAppResumed(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&FenwaWrapperListener::onAppResumed);
}
}
