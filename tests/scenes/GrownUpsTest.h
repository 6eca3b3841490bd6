#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/core/EventListener.h"
#include "engine/system/RecordingMessageBox.h"
#include "engine/system/RecordingUrlOpener.h"

namespace kaltest {

// The grown-ups' scenes: the framing scenes' fixture with the host's other
// pages recorded, a recording opener and message box, and stand-ins for the
// settings panel and the more-apps scene too.
class GrownUpsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* method : {"showMore", "showMail"}) host->add(HostClass::kFenwa, method, "()V");
        opener = &eng::RecordingUrlOpener::install();
        box = &eng::RecordingMessageBox::install();
        for (const char* name : {"SceneSetting", "SceneMore"}) {
            SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
        }
    }
    void TearDown() override {
        eng::UrlOpener::install(nullptr);
        eng::MessageBox::install(nullptr);
        SceneTest::TearDown();
    }

    // As the fixture's, for a tagged layer or not (the more-apps layer has no tag).
    template <typename S>
    S* run(eng::Scene::Ptr (*factory)()) {
        sound->clearCalls();
        host->clearCalls();
        auto scene = factory();
        if (!scene) return nullptr;
        director().runWithScene(scene);
        changes.clear();
        start = now();
        held = scene->getChildren().empty() ? nullptr : scene->getChildren().front();
        return dynamic_cast<S*>(held.get());
    }
    // Between the rows of a table, the recorded pages go too.
    void fresh() {
        opener = &eng::RecordingUrlOpener::install();
        box = &eng::RecordingMessageBox::install();
        SceneTest::fresh();
        changes.clear();
    }

    void keyDown() { director().getEventDispatcher().keyPressed(eng::KeyListener::kBackKey); }
    void keyUp() { director().getEventDispatcher().keyReleased(eng::KeyListener::kBackKey); }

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
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& o : opener->opened()) out.push_back(o.url);
        return out;
    }

    eng::RecordingUrlOpener* opener = nullptr;
    eng::RecordingMessageBox* box = nullptr;
};

}  // namespace kaltest
