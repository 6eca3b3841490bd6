#pragma once
#include <initializer_list>
#include <memory>

#include "bridge/HostClasses.h"
#include "bridge/OrviAds.h"
#include "engine/core/EventListener.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "frame/SceneCatalogue.h"
#include "services/GlobalVar.h"
#include "story/StoryTest.h"

namespace kaltest {

// A scene of the second half on the manual clock over the generated tree: the
// story fixture's sounds, touches and scene changes, a recording host that
// answers analytics, fresh ads and shared state, and stand-ins for the scenes
// it leads to. Fixtures add the host methods and seams of their own scenes.
class HostedSceneTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        if (HasFatalFailure()) return;
        host = eng::RecordingHost::install();
        host->add(HostClass::kFirebase, "logScreen", "(Ljava/lang/String;)V");
        OrviAds::resetForTests();
        GlobalVar::resetForTests();
        SceneCatalogue::reset();
    }
    void TearDown() override {
        SceneCatalogue::reset();
        GlobalVar::resetForTests();
        OrviAds::resetForTests();
        eng::HostRuntime::instance().useDesktopHost();
        StoryTest::TearDown();
    }

    // Catalogue rows that lead to a stand-in until the catalogue is reset.
    static void standInFor(std::initializer_list<const char*> names) {
        for (const char* name : names) SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
    }

    std::shared_ptr<eng::RecordingHost> host;
};

}  // namespace kaltest
