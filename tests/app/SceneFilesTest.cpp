#include <set>
#include <string>
#include <string_view>

#include "engine/core/RecordingWebView.h"
#include "engine/core/WebViewBackend.h"
#include "engine/media/FontCache.h"
#include "engine/media/TextureCache.h"
#include "frame/SceneCatalogue.h"
#include "scenes/SceneTest.h"
#include "story/StoryPages.h"

namespace kaltest {
namespace {

// Every framing scene and game on its own, with every scene it leads to a
// stand-in, while the image cache, the font cache and the sound player note
// what they are asked for.
class SceneFilesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (HasFatalFailure()) return;
        eng::RecordingWebView::install();
        for (const auto& row : SceneCatalogue::rows()) {
            const std::string name = row.name;
            SceneCatalogue::link(name) = [name] { return StandIn::scene(name); };
        }
        eng::TextureCache::getInstance().setRequestObserver(
            [this](const std::string& path) { asked.insert(normal(path)); });
        eng::FontCache::getInstance().setRequestObserver(
            [this](const std::string& path) { asked.insert(normal(path)); });
    }
    void TearDown() override {
        eng::TextureCache::getInstance().setRequestObserver({});
        eng::FontCache::getInstance().setRequestObserver({});
        eng::WebViewBackend::install(nullptr);
        SceneTest::TearDown();
    }

    // Images with or without the image folder, sounds without their extension.
    static std::string normal(std::string_view path) {
        constexpr std::string_view folder = SceneResource::kImageFolder;
        if (path.starts_with(folder)) path.remove_prefix(folder.size());
        if (path.ends_with(".ogg")) path.remove_suffix(4);
        return std::string(path);
    }
    // The row's own factory, past the stand-in its link leads to, run for
    // `seconds` on coarse frames.
    void runTimeline(const SceneCatalogue::Row& row, double seconds) {
        fresh();
        asked.clear();
        logLines.clear();
        sound->clearCalls();
        director().runWithScene(row.factory());
        advance(seconds, 0.1);
        for (const auto& call : sound->calls()) {
            if (!call.path.empty()) asked.insert(normal(call.path));
        }
        // The image service asks the cache only for a file that is there;
        // one it finds missing is named in no row, as the tree comes from the rows.
        for (const std::string& line : logLines) {
            const auto at = line.find(kMissing);
            if (at != std::string::npos) asked.insert(normal(line.substr(at + kMissing.size())));
        }
    }

    static constexpr std::string_view kMissing = "HILANG ";
    std::set<std::string> asked;
};

TEST_F(SceneFilesTest, EveryFileAScreenAsksForIsInItsRow) {
    int screens = 0;
    for (const auto& row : SceneCatalogue::rows()) {
        // The pages' files come from their own tables.
        if (!row.factory || StoryPages::find(row.name)) continue;
        SCOPED_TRACE(row.name);
        ++screens;
        // The results with every star and the caption (a game's end writes
        // its own); the ending read by oneself.
        GlobalVar::resultsGame = 1;
        GlobalVar::resultsType = 0;
        GlobalVar::resultsStar = 5;
        CustomVar::autoPlay = false;
        // Long enough for the quiz to end and every late file: the menu's
        // icons, the ending's voices, the cards' pictures.
        runTimeline(row, 125);
        std::set<std::string> named;
        for (const SceneResource& r : row.resources) named.insert(normal(r.file()));
        EXPECT_FALSE(asked.empty());
        for (const std::string& file : asked) EXPECT_TRUE(named.count(file)) << file << " is not in the row";
    }
    EXPECT_GT(screens, 0) << "no framing scene or game in the catalogue";
}

}  // namespace
}  // namespace kaltest
