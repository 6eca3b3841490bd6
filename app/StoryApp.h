#pragma once
#include <functional>

#include "engine/core/Scene.h"
#include "engine/media/Application.h"

// The one application object of the process: context attributes, the launch
// sequence and the background/foreground handling.
class StoryApp : public eng::Application {
public:
    using SceneFactory = std::function<eng::Scene::Ptr()>;

    StoryApp();
    ~StoryApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // The scene the launch runs first. The executable's --scene option and
    // tests replace it.
    static void setFirstSceneFactory(SceneFactory factory);
    static SceneFactory defaultFirstSceneFactory();
};

// The library-load entry: logs one line and creates the StoryApp held for the
// life of the process. A second call keeps the first object.
void storyAppLibraryLoad(void* environment);
StoryApp* storyAppInstance();
