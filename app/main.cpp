/*
 * Starts the program from the command line: it installs the scene tables, parses the options,
 * refuses what cannot be run, then creates the application and hands it to the runner. The tables
 * must go in first, because both the help text and --scene look scenes up in them. Bad options,
 * outputs or scene names end with status 2, a missing or empty resource tree with 1.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/SceneTable.h"
#include "app/StoryApp.h"
#include "engine/automation/AppRunner.h"
#include "engine/automation/InputScript.h"
#include "engine/system/FileUtils.h"

namespace {

std::string sceneNames() {
    std::string out;
    for (const std::string& name : SceneCatalogue::built()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Empty when the resource tree is there and holds something; otherwise one
// line naming where it was looked for.
std::string resourceTreeProblem(const eng::RunOptions& options) {
    namespace fs = std::filesystem;
    const char* env = std::getenv("KAL_RESOURCES");
    std::vector<std::string> places;
    std::string givenBy;
    // The option wins over the variable, and an empty variable counts as unset. A place named
    // either way is the only one tried; the default search is no fallback for it.
    if (!options.resources.empty()) {
        places = {options.resources};
        givenBy = "--resources";
    } else if (env && *env) {
        places = {env};
        givenBy = "$KAL_RESOURCES";
    } else {
        places = eng::FileUtils::resourceRootSearch();
    }
    std::error_code ec;
    for (const std::string& place : places) {
        if (!fs::is_directory(place, ec)) continue;
        // The first directory that exists settles the matter, even when a later place holds files.
        // With an error code the iterator becomes the end iterator on failure, so a directory that
        // cannot be read is reported as empty too.
        if (fs::directory_iterator(place, ec) == fs::directory_iterator())
            return "resource tree " + place + " is empty";
        return {};
    }
    if (!givenBy.empty()) return "no resource tree at " + places.front() + " (" + givenBy + ")";
    std::string looked;
    for (const std::string& place : places) looked += (looked.empty() ? "" : ", ") + place;
    return "no resource tree found; looked in " + looked + " (--resources DIR or $KAL_RESOURCES names one)";
}

}  // namespace

int main(int argc, char** argv) {
    SceneTable::install();
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const auto options = eng::RunOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "%s (--help lists the options)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%sscenes for --scene: %s\n", eng::RunOptions::usage(), sceneNames().c_str());
        return 0;
    }
    // Every refusal comes before anything is searched or said, so a run that
    // cannot be followed says one line.
    if (!options->checkOutputs(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // --scene NAME opens one named scene instead of the normal first scene.
    SceneCatalogue::Factory first;
    // An empty factory means the name was not found; without --scene, `first` stays empty and the
    // default first scene is kept.
    if (options->scene && !(first = SceneCatalogue::find(*options->scene))) {
        std::fprintf(stderr, "--scene: no scene named %s (scenes: %s)\n",
                     eng::InputScript::excerpt(*options->scene).c_str(), sceneNames().c_str());
        return 2;
    }
    if (const std::string problem = resourceTreeProblem(*options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    eng::AppRunner::announce(*options);

    storyAppLibraryLoad(nullptr);
    if (first) StoryApp::setFirstSceneFactory(first);
    return eng::AppRunner::run(*storyAppInstance(), *options);
}
