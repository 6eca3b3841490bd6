#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "bridge/HostClasses.h"
#include "bridge/OrviAds.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "services/GlobalVar.h"
#include "story/StoryTest.h"

namespace kaltest {

// A framing scene on the manual clock over the generated tree, with the
// recording sound player, a recording host for the ad, rating and analytics
// calls, fresh shared state, and stand-ins for the scenes it leads to.
class SceneTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        host = eng::RecordingHost::install();
        using eng::RecordingHost;
        host->add(HostClass::kFirebase, "logScreen", "(Ljava/lang/String;)V");
        host->add(HostClass::kChartboost, "showCrossInterstitial", "()V");
        host->add(HostClass::kAdMobInterstitial, "isInterstitialReady", "()Z", RecordingHost::returnsBoolean(0));
        host->add(HostClass::kAdMobInterstitial, "showInterstitialAds", "(Z)V");
        host->add(HostClass::kKidozInterstitial, "showInterstitialAds", "(Z)V");
        host->add(HostClass::kFenwa, "showRate", "()V");
        OrviAds::resetForTests();
        GlobalVar::resetForTests();
        OrviAudio::setMusicEnabled(true);
        SceneCatalogue::reset();
        for (const char* name : kStandIns) {
            SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
        }
    }
    void TearDown() override {
        held.reset();
        SceneCatalogue::reset();
        OrviAds::resetForTests();
        GlobalVar::resetForTests();
        OrviAudio::setMusicEnabled(true);
        eng::HostRuntime::instance().useDesktopHost();
        StoryTest::TearDown();
    }

    // Makes and runs a scene; times count from here.
    template <typename S>
    S* run(eng::Scene::Ptr (*factory)()) {
        sound->clearCalls();
        host->clearCalls();
        auto scene = factory();
        if (!scene) return nullptr;
        director().runWithScene(scene);
        changes.clear();
        start = now();
        // Kept, so the test can still look at it after it has left.
        held = scene->getChildByTag(1);
        return dynamic_cast<S*>(held.get());
    }

    // Drops the running scene between rows of a table; the observer stays.
    void fresh() {
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
    }

    // A touch that begins at `from` and ends at `to` one frame later.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        auto& events = director().getEventDispatcher();
        events.touchBegan(1, from);
        frame();
        events.touchEnded(1, to);
    }
    void backKey() {
        auto& events = director().getEventDispatcher();
        events.keyPressed(eng::KeyListener::kBackKey);
        events.keyReleased(eng::KeyListener::kBackKey);
    }
    int hostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host->calls()) n += c.name == method;
        return n;
    }
    std::vector<std::string> musicPlayed() const {
        std::vector<std::string> out;
        for (const auto& c : sound->callsNamed("playBackgroundMusic")) out.push_back(c.path);
        return out;
    }
    std::vector<std::string> scenesEntered() const {
        std::vector<std::string> out;
        for (const auto& c : changes) out.push_back(c.incoming);
        return out;
    }

    static constexpr const char* kStandIns[] = {
        "SceneMenu", "SceneBye", "Scene01", "Scene02", "Scene03", "Scene04", "Scene05", "Scene06",
        "Scene07", "Scene08", "Scene09", "Scene10", "Scene11", "Scene12", "SceneGameTepatCepat",
        "SceneGameSticker", "SceneGameMemory", "SceneGameDressUpSingle",
    };

    std::shared_ptr<eng::RecordingHost> host;
    eng::Node::Ptr held;
};

}  // namespace kaltest
