#include <filesystem>
#include <set>
#include <string>

#include "app/SceneCatalogue.h"
#include "story/ResourceRegistry.h"
#include "story/StoryLinks.h"
#include "story/StoryTest.h"

namespace kaltest {
namespace {

// The catalogue's own factories, without the story fixture's stand-ins.
class SceneCatalogueTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        if (HasFatalFailure()) return;
        StoryLinks::reset();
    }
};

TEST_F(SceneCatalogueTest, EveryBuiltRowMakesTheNamedScreen) {
    std::set<std::string> names;
    for (const auto& row : SceneCatalogue::rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "a second row of that name";
        EXPECT_EQ(SceneCatalogue::row(row.name), &row);
        if (!row.factory) {
            EXPECT_FALSE(SceneCatalogue::find(row.name));
            continue;
        }
        director().reset();
        const auto scene = SceneCatalogue::find(row.name)();
        ASSERT_NE(scene, nullptr);
        ASSERT_FALSE(scene->getChildren().empty());
        EXPECT_EQ(scene->getChildren()[0]->typeName(), row.name);
    }
    EXPECT_FALSE(SceneCatalogue::find("NoSuchScene"));
    EXPECT_EQ(SceneCatalogue::row("NoSuchScene"), nullptr);
}

TEST_F(SceneCatalogueTest, EveryResourceNamedIsInTheGeneratedTree) {
    const auto tree = std::filesystem::absolute("placeholder-resources");
    const auto entries = ResourceRegistry::all();
    EXPECT_FALSE(entries.empty());
    for (const auto& e : entries) EXPECT_TRUE(std::filesystem::exists(tree / e.path)) << e.path;
}

// Prev, Next, Home and the ending lead to rows of the catalogue, built or not.
TEST_F(SceneCatalogueTest, EveryLinkLeadsToARow) {
    for (const StoryPageData* page : ResourceRegistry::pages()) {
        SCOPED_TRACE("page " + std::to_string(page->number));
        for (int link : {page->prev.page, page->next.page, PageLink::kMenu}) {
            const std::string target = StoryLinks::target(link);
            EXPECT_NE(SceneCatalogue::row(target), nullptr) << target;
        }
    }
    for (int n = 1; n <= 12; ++n) EXPECT_NE(SceneCatalogue::row(StoryLinks::target(n)), nullptr) << n;
    EXPECT_NE(SceneCatalogue::row(StoryLinks::target(PageLink::kEnding)), nullptr);
}

// A stand-in a test puts in answers the lookup until the links are reset.
TEST_F(SceneCatalogueTest, StandInsLastUntilReset) {
    StoryLinks::page(7) = [] { return StandIn::scene("stand-in"); };
    ASSERT_TRUE(SceneCatalogue::find("Scene07"));
    EXPECT_EQ(SceneCatalogue::find("Scene07")()->getChildren()[0]->typeName(), "stand-in");
    StoryLinks::reset();
    ASSERT_TRUE(SceneCatalogue::find("Scene07"));
    EXPECT_EQ(SceneCatalogue::find("Scene07")()->getChildren()[0]->typeName(), "Scene07");
    EXPECT_TRUE(SceneCatalogue::find("Scene01"));
}

}  // namespace
}  // namespace kaltest
