#include "engine/core/Director.h"
#include "engine/core/Log.h"

// Placeholder entry until the window and the application object land.
int main() {
    auto& director = eng::Director::getInstance();
    director.runWithScene(eng::Scene::create());
    for (int i = 0; i < 60 && !director.isEnding(); ++i) director.step(director.getAnimationInterval());
    ENG_LOGI("main", "ran %llu frames", static_cast<unsigned long long>(director.getFrameCount()));
    return 0;
}
