#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "app/StoryApp.h"
#include "engine/media/AppRunner.h"

int main(int argc, char** argv) {
    // --scene NAME opens one named scene instead of the normal first scene.
    std::vector<char*> args;
    std::string sceneName;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--scene" && i + 1 < argc) {
            sceneName = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    args.push_back(nullptr);

    storyAppLibraryLoad(nullptr);
    if (!sceneName.empty()) StoryApp::setFirstSceneFactory(SceneCatalogue::find(sceneName));
    return eng::AppRunner::run(*storyAppInstance(), static_cast<int>(args.size()) - 1, args.data());
}
