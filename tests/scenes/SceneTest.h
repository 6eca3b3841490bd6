#pragma once
#include <string>
#include <vector>

#include "GrownUpsTest.h"

namespace kaltest {

// The framing scenes of the story's road (splash, menu, ending, goodbye) on
// the grown-ups' fixture, with the ad calls recorded too, stand-ins for every
// scene they lead to, and the scene under test kept after it has left.
class SceneTest : public GrownUpsTest {
protected:
    void SetUp() override {
        GrownUpsTest::SetUp();
        if (HasFatalFailure()) return;
        using eng::RecordingHost;
        host->add(HostClass::kChartboost, "showCrossInterstitial", "()V");
        host->add(HostClass::kAdMobInterstitial, "isInterstitialReady", "()Z",
                  RecordingHost::returnsBoolean(0));
        host->add(HostClass::kAdMobInterstitial, "showInterstitialAds", "(Z)V");
        host->add(HostClass::kKidozInterstitial, "showInterstitialAds", "(Z)V");
        for (const char* name : kLeadsTo) {
            SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
        }
    }
    void TearDown() override {
        held.reset();
        GrownUpsTest::TearDown();
    }

    template <typename S>
    S* run(eng::Scene::Ptr (*factory)()) {
        S* screen = GrownUpsTest::run<S>(factory);
        held = screen ? screen->shared_from_this() : nullptr;
        return screen;
    }

    // A touch that begins at `from` and ends at `to` one frame later.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        auto& events = director().getEventDispatcher();
        events.touchBegan(1, from);
        frame();
        events.touchEnded(1, to);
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

    static constexpr const char* kLeadsTo[] = {
        "SceneBye",
        "Scene01",
        "Scene02",
        "Scene03",
        "Scene04",
        "Scene05",
        "Scene06",
        "Scene07",
        "Scene08",
        "Scene09",
        "Scene10",
        "Scene11",
        "Scene12",
        "SceneGameTepatCepat",
        "SceneGameSticker",
        "SceneGameMemory",
        "SceneGameDressUpSingle",
    };

    // Holds the scene's layer after the scene has gone.
    eng::Node::Ptr held;
};

}  // namespace kaltest
