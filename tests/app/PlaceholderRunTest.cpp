#include <algorithm>

#include "app/ResourceRegistry.h"
#include "story/PageCases.h"
#include "story/StoryTest.h"

namespace kaltest {
namespace {

class PlaceholderRunTest : public StoryTest {};

// Every page, in both reading modes, touched everywhere and run
// to its timeline's end, finds every file it names in the generated tree.
TEST_F(PlaceholderRunTest, EveryPageFindsAllItsResources) {
    for (const StoryPageData* data : ResourceRegistry::pages()) {
        SCOPED_TRACE("page " + std::to_string(data->number));
        for (bool autoPlay : {false, true}) {
            director().reset();
            OrviAudio::setAutoLanguage(true);  // sounds are looked for, and a miss is logged
            const auto& cases = pageCases();
            const auto c =
                std::find_if(cases.begin(), cases.end(), [&](const PageCase& k) { return k.data == data; });
            ASSERT_NE(c, cases.end()) << "the page has no test case";
            auto* page = openWith<StoryPage>(c->factory, autoPlay);
            ASSERT_NE(page, nullptr);
            // In the automatic mode the page turns by itself at 24 s and is
            // released a second later: keep it for the press below.
            const auto keep = page->shared_from_this();
            frame();
            for (const auto& rect : page->touchRect) touch({rect.x + 1, rect.y + 1});
            page->loadEffect();
            until(25.0);
            press(page->homeButton);
            until(26.0);
        }
    }
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("HILANG"), std::string::npos) << line;
        EXPECT_EQ(line.find("path/format SALAH!"), std::string::npos) << line;
        EXPECT_EQ(line.find("no such file"), std::string::npos) << line;  // a sheet the image cache lacks
    }
    EXPECT_FALSE(sound->callsNamed("playEffect").empty());
}

}  // namespace
}  // namespace kaltest
