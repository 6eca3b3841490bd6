#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "engine/core/Scene.h"
#include "services/CustomVar.h"
#include "story/Scene01.h"
#include "story/StoryLinks.h"
#include "story/StoryPage.h"
#include "story/StoryPages.h"
#include "support/ProgramTest.h"

namespace kaltest {

// A story page on the program's fixture, with the program's scene table and
// stand-ins for the menu and page two.
class StoryTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (HasFatalFailure()) return;
        SceneTable::install();
        ASSERT_TRUE(SceneCatalogue::installed()) << "the pages lead nowhere without the scene table";
        StoryLinks::menu() = [] { return StandIn::scene("SceneMenu"); };
        StoryLinks::page(2) = [] { return StandIn::scene("Scene02"); };
        // No ending scene unless a test puts a stand-in there.
        StoryLinks::ending() = {};
    }
    void TearDown() override {
        StoryPages::install({});
        ProgramTest::TearDown();
    }

    // Sets the reading mode as the menu does, then makes and runs the page.
    Scene01* open(bool autoPlay = false, bool voice = true, bool shown = true) {
        return openWith<Scene01>(&Scene01::scene, autoPlay, voice, shown);
    }
    // Works for a page type other than Scene01: the factory makes the scene and Page is the type
    // expected inside it. Returns null when the factory gives no scene or the layer has another
    // type, so check the result before use. The pointer does not own the page, which lives with
    // its scene.
    template <typename Page, typename Factory>
    Page* openWith(Factory factory, bool autoPlay = false, bool voice = true, bool shown = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = voice;
        CustomVar::showNaration = shown;
        // Cleared before the factory runs, so sounds made while the page is being built or started
        // stay in the record.
        sound->clearCalls();
        auto scene = factory();
        if (!scene) return nullptr;
        director().runWithScene(scene);
        // Cleared after runWithScene, so the change into the page itself is not counted and
        // changes[0] is the first one the page causes.
        changes.clear();
        start = now();
        return dynamic_cast<Page*>(scene->getChildByTag(1).get());
    }

    // How every picture part of a page stands, to compare with its rest.
    struct Pose {
        eng::Vec2 position;
        float rotation;
        eng::Vec2 scale;
        unsigned char opacity;
        bool flipped;
        eng::Vec2 frame;  // 0 for a looping sheet part, whose frames never rest
    };
    static std::vector<Pose> poses(const StoryPage& page) {
        std::vector<Pose> out;
        for (std::size_t i = 0; i < page.pictures.size(); ++i) {
            const auto& p = page.pictures[i];
            const PagePicture& part = page.data().pictures[i];
            const bool loops =
                part.loop >= 0 ||
                (part.sheet >= 0 && page.data().sheets[static_cast<std::size_t>(part.sheet)].ambient);
            const eng::Rect rect = p->getTextureRect();
            out.push_back({p->getPosition(),
                           p->getRotation(),
                           {p->getScaleX(), p->getScaleY()},
                           p->getOpacity(),
                           p->isFlippedX(),
                           loops ? eng::Vec2{} : eng::Vec2{rect.x, rect.y}});
        }
        return out;
    }
    // `skip`: 1-based rows left out.
    static void expectAtRest(const std::vector<Pose>& now, const std::vector<Pose>& before,
                             const std::vector<int>& skip = {}) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (std::find(skip.begin(), skip.end(), static_cast<int>(i) + 1) != skip.end()) continue;
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_NEAR(now[i].position.x, before[i].position.x, 1e-3);
            EXPECT_NEAR(now[i].position.y, before[i].position.y, 1e-3);
            // A full turn is rest too.
            EXPECT_NEAR(std::remainder(now[i].rotation - before[i].rotation, 360.0f), 0.0f, 1e-3);
            EXPECT_NEAR(now[i].scale.x, before[i].scale.x, 1e-4);
            EXPECT_NEAR(now[i].scale.y, before[i].scale.y, 1e-4);
            EXPECT_EQ(now[i].opacity, before[i].opacity);
            EXPECT_EQ(now[i].flipped, before[i].flipped);
            EXPECT_EQ(now[i].frame, before[i].frame);
        }
    }
};

}  // namespace kaltest
