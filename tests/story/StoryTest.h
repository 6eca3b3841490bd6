#pragma once
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/SceneTable.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "services/CustomVar.h"
#include "services/OrviAudio.h"
#include "services/OrviUserData.h"
#include "story/Scene01.h"
#include "story/StoryLinks.h"
#include "story/StoryPage.h"
#include "support/EngineTest.h"

namespace kaltest {

// Stands in for a scene the pages lead to; its name shows in scene changes.
class StandIn : public eng::Layer {
public:
    explicit StandIn(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }
    static eng::Scene::Ptr scene(const std::string& name) {
        auto s = eng::Scene::create();
        s->addChild(eng::Node::create<StandIn>(name), 0, 1);
        return s;
    }

private:
    std::string name_;
};

// A story page on the manual clock over the generated placeholder tree,
// with the recording sound player, stand-ins for the menu and page two, and
// the scene changes recorded. Times are measured from the page's opening.
class StoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto tree = std::filesystem::absolute("placeholder-resources");
        ASSERT_TRUE(std::filesystem::exists(tree / ".written")) << "build the placeholder_resources target";
        scratch = std::filesystem::temp_directory_path() / ("kal-story-" + std::to_string(::getpid()));
        eng::FileUtils::getInstance().setResourceRoot(tree.string());
        eng::FileUtils::getInstance().setWritablePath(scratch.string());
        OrviUserData::resetForTests();
        OrviUserData::_setKey();
        OrviAudio::resetStatics();
        CustomVar::resetForTests();
        sound = &eng::RecordingSoundPlayer::install();
        SceneTable::install();
        ASSERT_TRUE(SceneCatalogue::installed()) << "the pages lead nowhere without the scene table";
        StoryLinks::menu() = [] { return StandIn::scene("SceneMenu"); };
        StoryLinks::page(2) = [] { return StandIn::scene("Scene02"); };
        // No ending scene unless a test puts a stand-in there.
        StoryLinks::ending() = {};
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
    }
    void TearDown() override {
        SceneCatalogue::install({});
        StoryPages::install({});
        CustomVar::resetForTests();
        OrviAudio::resetStatics();
        OrviUserData::resetForTests();
        eng::SoundPlayer::install(nullptr);
        EngineTest::TearDown();
        eng::TextureCache::getInstance().removeAll();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(scratch);
    }

    // Sets the reading mode as the menu does, then makes and runs the page.
    Scene01* open(bool autoPlay = false, bool voice = true, bool shown = true) {
        return openWith<Scene01>(&Scene01::scene, autoPlay, voice, shown);
    }
    template <typename Page, typename Factory>
    Page* openWith(Factory factory, bool autoPlay = false, bool voice = true, bool shown = true) {
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = voice;
        CustomVar::showNaration = shown;
        sound->clearCalls();
        auto scene = factory();
        if (!scene) return nullptr;
        director().runWithScene(scene);
        changes.clear();
        start = now();
        return dynamic_cast<Page*>(scene->getChildByTag(1).get());
    }

    double since() const { return now() - start; }
    // Steps frames until `t` seconds after the opening.
    void until(double t) { advance(t - since()); }

    void touch(eng::Vec2 p) {
        auto& events = director().getEventDispatcher();
        events.touchBegan(1, p);
        events.touchEnded(1, p);
    }
    void press(const eng::Node::Ptr& button) { touch(button->getPosition()); }

    struct Played {
        double time;
        std::string path;
    };
    std::vector<Played> effects(const std::string& member = "playEffect") const {
        std::vector<Played> out;
        for (const auto& c : sound->callsNamed(member)) out.push_back({c.time - start, c.path});
        return out;
    }
    std::vector<double> timesOf(const std::string& path) const {
        std::vector<double> out;
        for (const auto& e : effects()) {
            if (e.path == path) out.push_back(e.time);
        }
        return out;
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
    static eng::Vec2 centre(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

    static constexpr double kTolerance = 1.5 / 60.0;

    eng::RecordingSoundPlayer* sound = nullptr;
    std::vector<eng::SceneChange> changes;
    double start = 0;
    std::filesystem::path scratch;
};

}  // namespace kaltest
