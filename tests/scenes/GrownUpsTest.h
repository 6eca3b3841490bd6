#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "bridge/HostClasses.h"
#include "bridge/OrviAds.h"
#include "engine/core/EventListener.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/system/RecordingMessageBox.h"
#include "engine/system/RecordingUrlOpener.h"
#include "services/GlobalVar.h"
#include "story/StoryTest.h"

namespace kaltest {

// The grown-ups' scenes on the manual clock over the generated tree: the
// story fixture's sounds, touches and scene changes, a recording host for
// analytics, ads and the host's pages, a recording opener and message box,
// fresh shared state and stand-ins for the scenes they lead to.
class GrownUpsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        host = eng::RecordingHost::install();
        host->add(HostClass::kFirebase, "logScreen", "(Ljava/lang/String;)V");
        for (const char* method : {"showRate", "showMore", "showMail"}) host->add(HostClass::kFenwa, method, "()V");
        opener = &eng::RecordingUrlOpener::install();
        box = &eng::RecordingMessageBox::install();
        OrviAds::resetForTests();
        GlobalVar::resetForTests();
        OrviAudio::setMusicEnabled(true);
        SceneCatalogue::reset();
        for (const char* name : kStandIns) {
            SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
        }
    }
    void TearDown() override {
        SceneCatalogue::reset();
        GlobalVar::resetForTests();
        OrviAds::resetForTests();
        eng::UrlOpener::install(nullptr);
        eng::MessageBox::install(nullptr);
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
            out.push_back(c.incoming + (c.withTransition ? " " + std::string(eng::toString(c.kind)) + d : " none"));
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

    static constexpr const char* kStandIns[] = {"SceneMenu", "SceneSetting", "SceneMore"};

    std::shared_ptr<eng::RecordingHost> host;
    eng::RecordingUrlOpener* opener = nullptr;
    eng::RecordingMessageBox* box = nullptr;
};

}  // namespace kaltest
