#include <algorithm>
#include <filesystem>
#include <set>

#include "StoryTest.h"
#include "engine/system/SdlSoundPlayer.h"
#include "story/Scene10.h"
#include "story/Scene11.h"
#include "story/Scene12.h"

namespace kaltest {
namespace {

namespace fs = std::filesystem;

// Pages over a copy of the generated tree that lacks some files: a tree of
// links to the real one, with the folders on the way to a missing file made
// anew.
class MissingResourcesTest : public StoryTest {
protected:
    void without(const std::set<std::string>& missing) {
        const fs::path tree = fs::absolute("placeholder-resources");
        const fs::path copy = scratch / "tree";
        fs::remove_all(copy);
        mirror(tree, copy, "", missing);
        eng::FileUtils::getInstance().setResourceRoot(copy.string());
    }
    int linesNaming(const std::string& file) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& l) {
            return l.find(file) != std::string::npos;
        }));
    }

private:
    static void mirror(const fs::path& from, const fs::path& to, const std::string& at,
                       const std::set<std::string>& missing) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string path = at + entry.path().filename().string();
            if (missing.count(path)) continue;
            const bool onTheWay = std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
                return m.rfind(path + "/", 0) == 0;
            });
            if (onTheWay) {
                mirror(entry.path(), to / entry.path().filename(), path + "/", missing);
            } else {
                fs::create_symlink(entry.path(), to / entry.path().filename());
            }
        }
    }
};

// An animation that cuts its frames from a missing sheet shows an empty
// picture for its full time; the sheet is logged once, at the opening.
TEST_F(MissingResourcesTest, AnimationsOfAMissingSheetKeepTheirTime) {
    struct Row {
        const char* name;
        eng::Scene::Ptr (*factory)();
        const char* sheet;
        int object;
        int part;  // from 1
        double busy;
    };
    const Row rows[] = {
        {"page ten's crocodile", &Scene10::scene, "gfx/Scene10/BuayaScene10.png", 0, 4, 3.3},
        {"page eleven's crab", &Scene11::scene, "gfx/Scene11/KepitingScene11.png", 3, 4, 1.6},
        {"page twelve's snail", &Scene12::scene, "gfx/Scene12/SiputScene12.png", 4, 18, 7.2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        logLines.clear();
        without({r.sheet});
        auto* page = openWith<StoryPage>(r.factory, false, false);
        ASSERT_NE(page, nullptr);
        frame();
        const auto& sprite = page->pictures[static_cast<std::size_t>(r.part - 1)];
        const eng::Vec2 rest = sprite->getPosition();
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getParent(), page);
        const eng::Vec2 at = centre(page->touchRect[static_cast<std::size_t>(r.object)]);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run + 1));
            const double t0 = since();
            touch(at);
            until(t0 + r.busy - 0.05);
            EXPECT_FALSE(page->ready[static_cast<std::size_t>(r.object)]);
            until(t0 + r.busy + 0.05);
            EXPECT_TRUE(page->ready[static_cast<std::size_t>(r.object)]);
            EXPECT_NEAR(sprite->getPosition().x, rest.x, 1e-3);
            EXPECT_NEAR(sprite->getPosition().y, rest.y, 1e-3);
            EXPECT_EQ(sprite->getTexture(), nullptr);
        }
        EXPECT_EQ(linesNaming(fs::path(r.sheet).filename().string()), 1);
    }
}

// Without the music file the pages are silent, say so once each, and read,
// animate and turn as ever.
TEST_F(MissingResourcesTest, AMissingMusicFileGivesSilenceAndTheReadingGoesOn) {
    without({"sfx/bs2,3,10,11,12.ogg"});
    // The real player, which tries the file; the recorder stays alive for the fixture.
    const auto recorder = eng::SoundPlayer::install(std::make_unique<eng::SdlSoundPlayer>());
    StoryLinks::page(11) = [] { return StandIn::scene("Scene11"); };
    auto* page = openWith<Scene10>(&Scene10::scene, true);
    ASSERT_NE(page, nullptr);
    const auto keep = page->shared_from_this();
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(linesNaming("could not load music"), 1);
    until(1.0);
    EXPECT_FALSE(page->ready[0]);  // the cycle runs
    EXPECT_EQ(page->narrationLines[0]->getColor(), (eng::Color3B{255, 0, 0}));
    until(26.1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "Scene11");
    EXPECT_EQ(linesNaming("could not load music"), 1);
}

}  // namespace
}  // namespace kaltest
