#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/RecordingMessageBox.h"
#include "engine/system/RecordingUrlOpener.h"
#include "support/HostedSceneTest.h"

namespace kaltest {

// The grown-ups' scenes: the hosted-scene fixture with the host's pages, a
// recording opener and message box, and stand-ins for the scenes they lead to.
class GrownUpsTest : public HostedSceneTest {
protected:
    void SetUp() override {
        HostedSceneTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* method : {"showRate", "showMore", "showMail"})
            host->add(HostClass::kFenwa, method, "()V");
        opener = &eng::RecordingUrlOpener::install();
        box = &eng::RecordingMessageBox::install();
        OrviAudio::setMusicEnabled(true);
        standInFor({"SceneMenu", "SceneSetting", "SceneMore"});
    }
    void TearDown() override {
        eng::UrlOpener::install(nullptr);
        eng::MessageBox::install(nullptr);
        HostedSceneTest::TearDown();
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
        return scene->getChildren().empty() ? nullptr : dynamic_cast<S*>(scene->getChildren().front().get());
    }
    // Drops the running scene and the recorded pages between the rows of a
    // table; the observer stays.
    void fresh() {
        opener = &eng::RecordingUrlOpener::install();
        box = &eng::RecordingMessageBox::install();
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        changes.clear();
    }

    void keyDown() { director().getEventDispatcher().keyPressed(eng::KeyListener::kBackKey); }
    void keyUp() { director().getEventDispatcher().keyReleased(eng::KeyListener::kBackKey); }
    void pressBack() {
        keyDown();
        keyUp();
    }

    // Scene changes since the opening, as "Class Kind duration" or "Class none".
    std::vector<std::string> leaves() const {
        std::vector<std::string> out;
        for (const auto& c : changes) {
            char d[16];
            std::snprintf(d, sizeof d, " %.2f", c.duration);
            out.push_back(c.incoming +
                          (c.withTransition ? " " + std::string(eng::toString(c.kind)) + d : " none"));
        }
        return out;
    }
    int clicks() const { return static_cast<int>(timesOf("sfx/touch.ogg").size()); }
    int hostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host->calls()) n += c.name == method;
        return n;
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& o : opener->opened()) out.push_back(o.url);
        return out;
    }

    eng::RecordingUrlOpener* opener = nullptr;
    eng::RecordingMessageBox* box = nullptr;
};

}  // namespace kaltest
