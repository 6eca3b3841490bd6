#include <filesystem>
#include <memory>

#include "StoryTest.h"
#include "engine/system/SdlSoundPlayer.h"
#include "story/Scene07.h"
#include "story/Scene09.h"
#include "story/Scene10.h"
#include "story/Scene11.h"
#include "story/Scene12.h"

namespace kaltest {
namespace {

namespace fs = std::filesystem;

// A page over a copy of the generated tree that lacks one of its sheets and
// its music, on the real sound player (SDL's dummy driver).
class MissingResourcesTest : public StoryTest {
protected:
    void useTreeWithout(std::initializer_list<const char*> missing) {
        const fs::path tree = scratch / ("tree" + std::to_string(++trees_));
        const fs::path generated = fs::absolute("placeholder-resources");
        fs::remove_all(tree);
        for (const auto& e : fs::recursive_directory_iterator(generated)) {
            const fs::path to = tree / fs::relative(e.path(), generated);
            if (e.is_directory()) {
                fs::create_directories(to);
            } else {
                fs::create_directories(to.parent_path());
                fs::create_symlink(e.path(), to);
            }
        }
        for (const char* path : missing) ASSERT_TRUE(fs::remove(tree / path)) << path;
        eng::FileUtils::getInstance().setResourceRoot(tree.string());
        auto previous = eng::SoundPlayer::install(std::make_unique<eng::SdlSoundPlayer>());
        if (!recording_) recording_ = std::move(previous);
    }
    int count(const std::string& needle) const {
        int n = 0;
        for (const auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }

private:
    std::unique_ptr<eng::SoundPlayer> recording_;  // keeps the fixture's recorder alive
    int trees_ = 0;
};

// A sheet an animation cuts again at its start: the part is an empty image
// of the frame's size, the sheet is logged once, and the object keeps its
// time. The music: silence and one log line; the page runs on.
TEST_F(MissingResourcesTest, ASheetAndTheMusicMissing) {
    struct Row {
        const char* name;
        eng::Scene::Ptr (*factory)();
        const char* sheet;
        const char* music;
        int object;
        int part;  // number in the page's table, from 1
        eng::Size frame;
        double busy;
        double timelineEnd;
    };
    const Row rows[] = {
        {"page seven's cupboard door",
         &Scene07::scene,
         "gfx/Scene07/TutupLemariScene7.png",
         "sfx/bs7.ogg",
         4,
         35,
         {260, 179},
         1.5,
         20.2},
        {"page nine's fan",
         &Scene09::scene,
         "gfx/Scene09/KipasScene9.png",
         "sfx/bs9.ogg",
         7,
         9,
         {90, 63},
         1.2,
         22.5},
        {"page ten's crocodile",
         &Scene10::scene,
         "gfx/Scene10/BuayaScene10.png",
         "sfx/bs2,3,10,11,12.ogg",
         0,
         4,
         {290, 190},
         3.3,
         26.0},
        {"page eleven's crab",
         &Scene11::scene,
         "gfx/Scene11/KepitingScene11.png",
         "sfx/bs2,3,10,11,12.ogg",
         3,
         4,
         {68, 46},
         1.6,
         25.7},
        {"page twelve's snail",
         &Scene12::scene,
         "gfx/Scene12/SiputScene12.png",
         "sfx/bs2,3,10,11,12.ogg",
         4,
         18,
         {70, 22},
         7.2,
         27.75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        logLines.clear();
        useTreeWithout({r.sheet, r.music});
        auto* page = openWith<StoryPage>(r.factory);
        ASSERT_NE(page, nullptr);
        const auto& sprite = page->pictures[static_cast<std::size_t>(r.part - 1)];
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), r.frame);
        EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
        frame();
        for (int run = 0; run < 2; ++run) {
            const double t0 = since();
            touch(centre(page->touchRect[r.object]));
            until(t0 + r.busy - 0.05);
            EXPECT_FALSE(page->ready[r.object]);
            until(t0 + r.busy + 0.05);
            EXPECT_TRUE(page->ready[r.object]);
            EXPECT_EQ(sprite->getTextureRect().x, 0);
        }
        until(r.timelineEnd + 0.1);
        EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
        EXPECT_EQ(count(fs::path(r.sheet).filename().string()), 1);
        EXPECT_EQ(count("could not load music"), 1);
    }
}

}  // namespace
}  // namespace kaltest
