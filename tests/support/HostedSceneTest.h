#pragma once
#include <initializer_list>
#include <memory>

#include "bridge/HostClasses.h"
#include "engine/core/EventListener.h"
#include "engine/host/RecordingHost.h"
#include "frame/SceneCatalogue.h"
#include "story/StoryTest.h"

namespace kaltest {

// A scene of the second half on the manual clock over the generated tree: the
// story fixture's sounds, touches, scene changes and fresh globals, a
// recording host that answers analytics, and stand-ins for the scenes it
// leads to. Fixtures add the host methods and seams of their own scenes.
class HostedSceneTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        if (HasFatalFailure()) return;
        host = eng::RecordingHost::install();
        host->add(HostClass::kFirebase, "logScreen", "(Ljava/lang/String;)V");
        // The scene table's own factories, without the story's stand-ins.
        SceneCatalogue::reset();
    }

    // Catalogue rows that lead to a stand-in until the catalogue is reset.
    static void standInFor(std::initializer_list<const char*> names) {
        for (const char* name : names) SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
    }

    std::shared_ptr<eng::RecordingHost> host;
};

}  // namespace kaltest
