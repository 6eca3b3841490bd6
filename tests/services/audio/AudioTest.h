#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/SettingsStore.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"
#include "services/OrviUserData.h"
#include "support/EngineTest.h"
#include "support/FreshGlobals.h"

namespace kaltest {

// A running scene over a resource root of its own, the recording sound
// player and a fresh settings store; sound files are written on demand.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A parameterised case's name holds a '/': one folder all the same, which TearDown removes whole.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root =
            std::filesystem::temp_directory_path() / ("kal-audio-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        eng::FileUtils::getInstance().setResourceRoot(root.string());
        eng::FileUtils::getInstance().setWritablePath((root / "data").string());
        reopenStore();
        // Sound paths take the resources path, which lives in the encoded store.
        resetGlobals();
        OrviUserData::init();
        sound = &eng::RecordingSoundPlayer::install();
        scene = eng::Scene::create();
        director().runWithScene(scene);
        layer = eng::Node::create<eng::Layer>();
        scene->addChild(layer);
    }
    void TearDown() override {
        resetGlobals();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }

    // Writes an empty file at a path under the resource root.
    void touchFile(const std::string& path, const std::string& body = "") {
        const auto full = root / path;
        // Creates the folders on the way, so a test can name a nested path such as
        // "sfx/voices_id/a.ogg" directly.
        std::filesystem::create_directories(full.parent_path());
        eng::FileUtils::getInstance().writeStringToFile(body, full.string());
    }
    int countLogged(const std::string& needle) const {
        int n = 0;
        // Adds 1 for each line holding the text, however often it occurs within that line.
        for (const auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }

    using Call = eng::RecordingSoundPlayer::Call;
    // Lists the paths in call order. The name has to match the one the player records, or the list
    // is simply empty.
    std::vector<std::string> pathsOf(const char* member) const {
        std::vector<std::string> out;
        for (const auto& c : sound->callsNamed(member)) out.push_back(c.path);
        return out;
    }
    std::vector<std::string> playedPaths() const { return pathsOf("playEffect"); }
    std::vector<std::string> preloaded() const { return pathsOf("preloadEffect"); }
    std::vector<std::string> unloaded() const { return pathsOf("unloadEffect"); }
    Call lastEffect() const {
        const auto calls = sound->callsNamed("playEffect");
        // Without any play this gives a default Call, because back() on an empty list is
        // undefined.
        return calls.empty() ? Call{} : calls.back();
    }
    bool effectPlaying(int id) const {
        const auto e = static_cast<eng::SoundPlayer::EffectId>(id);
        // False for a stopped effect as well as a paused one.
        return sound->isEffectActive(e) && !sound->isEffectPaused(e);
    }
    std::string musicPath() const {
        const auto calls = sound->callsNamed("playBackgroundMusic");
        // The latest request counts, whether or not that music is still playing.
        return calls.empty() ? "" : calls.back().path;
    }
    bool musicLooped() const {
        const auto calls = sound->callsNamed("playBackgroundMusic");
        return !calls.empty() && calls.back().loop;
    }
    void setMusicVolume(float v) {
        sound->setBackgroundMusicVolume(v);
        // Forgets the calls recorded so far, so musicVolumeSets() counts only changes made after
        // this. Earlier play calls go too, which makes musicPath() empty again.
        sound->clearCalls();
    }
    // Reads the player's present volume, which clearing the calls does not touch.
    float musicVolume() const { return sound->getBackgroundMusicVolume(); }
    std::size_t musicVolumeSets() const { return sound->callsNamed("setBackgroundMusicVolume").size(); }

    // As after a restart: the settings as their file holds them.
    void reopenStore() { eng::SettingsStore::getInstance().open((root / "settings.json").string()); }

    eng::RecordingSoundPlayer* sound = nullptr;
    std::filesystem::path root;
    eng::Scene::Ptr scene;
    eng::Node::Ptr layer;
};

}  // namespace kaltest
