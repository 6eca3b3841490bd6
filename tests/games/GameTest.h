#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/system/CRandom.h"
#include "engine/system/Random.h"
#include "support/HostedSceneTest.h"

namespace kaltest {

// A game or the results screen: the hosted-scene fixture with the ad host's
// interstitial calls, stand-ins for every scene a game leads to and fixed
// random numbers.
class GameTest : public HostedSceneTest {
protected:
    void SetUp() override {
        HostedSceneTest::SetUp();
        if (HasFatalFailure()) return;
        host->add(HostClass::kAdMobInterstitial, "isInterstitialReady", "()Z",
                  eng::RecordingHost::returnsBoolean(false));
        host->add(HostClass::kKidozInterstitial, "showInterstitialAds", "(Z)V");
        eng::CRandom::reset();
        eng::Random::seed(7);
        standInFor({"SceneMenu", "SceneGameTepatCepat", "SceneGameSticker", "SceneGameMemory",
                    "SceneGameDressUpSingle", "SceneResult"});
    }
    void TearDown() override {
        eng::CRandom::reset();
        HostedSceneTest::TearDown();
    }

    // A fresh engine between the rows of a table, still recording scene changes.
    void restart() {
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        changes.clear();
    }
    void pressBack() {
        auto& events = director().getEventDispatcher();
        events.keyPressed(eng::KeyListener::kBackKey);
        events.keyReleased(eng::KeyListener::kBackKey);
    }
    // Interstitials asked of the host (the first request of a run asks none).
    int interstitials() const {
        int n = 0;
        for (const auto& c : host->calls()) n += c.name == "showInterstitialAds";
        return n;
    }
    std::vector<std::string> screenNames() const {
        std::vector<std::string> out;
        for (const auto& c : host->calls()) {
            if (c.name == "logScreen") out.push_back(c.args.at(0));
        }
        return out;
    }
    // Scene changes since the opening, as "Class Kind duration [corner]".
    std::vector<std::string> leaves() const {
        std::vector<std::string> out;
        for (const auto& c : changes) {
            std::string line = c.incoming + " " + eng::toString(c.kind);
            char d[16];
            std::snprintf(d, sizeof d, " %.2f", c.duration);
            line += d;
            if (c.kind == eng::TransitionKind::TileFade) line += std::string(" ") + eng::toString(c.corner);
            out.push_back(line);
        }
        return out;
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    // Times of the effects whose file is `name` + ".ogg".
    std::vector<double> soundTimes(const std::string& name) const {
        std::vector<double> out;
        for (const auto& e : effects()) {
            if (endsWith(e.path, name + ".ogg")) out.push_back(e.time);
        }
        return out;
    }
};

}  // namespace kaltest
