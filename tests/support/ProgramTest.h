#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "frame/SceneCatalogue.h"
#include "services/OrviUserData.h"
#include "support/EngineTest.h"
#include "support/FreshGlobals.h"
#include "support/StandIn.h"

namespace kaltest {

// A screen of the program on the manual clock over the generated placeholder
// tree, with fresh globals, the recording sound player and the scene changes
// recorded. Times are measured from the opening. Which scenes a screen can
// leave for is the scene table the fixture installs; it is taken out again
// afterwards, so a fixture that installs none finds no scene to go to.
class ProgramTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto tree = std::filesystem::absolute("placeholder-resources");
        ASSERT_TRUE(std::filesystem::exists(tree / ".written")) << "build the placeholder_resources target";
        scratch = std::filesystem::temp_directory_path() / ("kal-story-" + std::to_string(::getpid()));
        eng::FileUtils::getInstance().setResourceRoot(tree.string());
        eng::FileUtils::getInstance().setWritablePath(scratch.string());
        resetGlobals();
        OrviUserData::_setKey();
        sound = &eng::RecordingSoundPlayer::install();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
    }
    void TearDown() override {
        director().reset();
        SceneCatalogue::install({});
        resetGlobals();
        EngineTest::TearDown();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(scratch);
    }

    double since() const { return now() - start; }
    // Steps frames until `t` seconds after the opening.
    void until(double t) { advance(t - since()); }

    void touch(eng::Vec2 p) {
        auto& events = director().getEventDispatcher();
        events.touchBegan(1, p);
        events.touchEnded(1, p);
    }
    void press(const eng::Node::Ptr& button) { touch(button->getPosition()); }

    struct Played {
        double time;
        std::string path;
    };
    std::vector<Played> effects(const std::string& member = "playEffect") const {
        std::vector<Played> out;
        for (const auto& c : sound->callsNamed(member)) out.push_back({c.time - start, c.path});
        return out;
    }
    std::vector<double> timesOf(const std::string& path) const {
        std::vector<double> out;
        for (const auto& e : effects()) {
            if (e.path == path) out.push_back(e.time);
        }
        return out;
    }

    static eng::Vec2 centre(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

    static constexpr double kTolerance = 1.5 / 60.0;

    eng::RecordingSoundPlayer* sound = nullptr;
    std::vector<eng::SceneChange> changes;
    double start = 0;
    std::filesystem::path scratch;
};

}  // namespace kaltest
