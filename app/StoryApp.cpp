#include "app/StoryApp.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/GLContextAttrs.h"
#include "engine/media/GLView.h"
#include "scenes/SceneSplash.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "services/OrviUserData.h"

namespace {

std::unique_ptr<StoryApp> g_app;
const eng::Size kDesignSize{1024.0f, 768.0f};

StoryApp::SceneFactory& firstSceneFactory() {
    static StoryApp::SceneFactory factory = StoryApp::defaultFirstSceneFactory();
    return factory;
}

}  // namespace

StoryApp::StoryApp() = default;
StoryApp::~StoryApp() = default;

void StoryApp::initGLContextAttrs() {
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

bool StoryApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::getInstance();
    // The runner has opened the window already; it only needs its title.
    if (eng::GLView* view = eng::GLView::current()) view->setTitle("Lumo Vomberka");
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60.0f);

    // Always the design space, fit inside, also in a window 1024 wide or
    // less (a phone build left those unscaled, which on the desktop puts Home
    // and Next off screen); the view keeps the fit through later resizes.
    const eng::Size frame = director.getView().getFrameSize();
    director.getView().setDesignResolutionSize(kDesignSize, eng::ResolutionPolicy::ShowAll);
    // The screen metrics keep the figures of the unscaled rule; nothing reads them.
    const eng::Size win = frame.width > 1024.0f ? kDesignSize : frame;
    GlobalVar::winSize = win;
    GlobalVar::relativeSize = eng::Size{(win.width - 1024.0f) * 0.5f, (win.height - 768.0f) * 0.5f};

    OrviUserData::init();
    OrviAudio::setMaxStream(15);

    const SceneFactory factory = firstSceneFactory();
    eng::Scene::Ptr first = factory ? factory() : nullptr;
    if (!first) {
        ENG_LOGE("StoryApp", "no first scene to run (unknown scene name or failed scene); ending");
        director.end();
        return true;
    }
    director.runWithScene(first);
    return true;
}

void StoryApp::applicationDidEnterBackground() {
    eng::Director::getInstance().stopAnimation();
    OrviAudio::pauseAllEffects();
    OrviAudio::pauseBackgroundMusic();
}

void StoryApp::applicationWillEnterForeground() {
    eng::Director::getInstance().startAnimation();
    if (OrviAudio::isEffectEnabled()) OrviAudio::resumeAllEffects();
    if (OrviAudio::isMusicEnabled()) OrviAudio::resumeBackgroundMusic();
}

void StoryApp::setFirstSceneFactory(SceneFactory factory) { firstSceneFactory() = std::move(factory); }

StoryApp::SceneFactory StoryApp::defaultFirstSceneFactory() { return &SceneSplash::scene; }

void storyAppLibraryLoad(void* environment) {
    (void)environment;
    if (g_app) {
        // Destroying the registered application would leave the engine without one.
        ENG_LOGW("main", "storyAppLibraryLoad: called again, keeping the application object");
        return;
    }
    eng::Log::write(eng::LogPriority::Debug, "main", "storyAppLibraryLoad: creating the application object");
    g_app = std::make_unique<StoryApp>();
}

StoryApp* storyAppInstance() { return g_app.get(); }
