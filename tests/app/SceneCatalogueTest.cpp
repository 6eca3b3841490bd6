/*
 * Holds the scene catalogue against the tables it must agree with: the page tables, the links
 * between pages and the generated resource tree. The tests walk the rows, build the screens
 * through the rows' own factories and compare names, sizes and link targets. The factories that
 * StoryLinks hands out can be replaced for the whole process, so the fixture resets them before
 * each test.
 */
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ResourceRegistry.h"
#include "app/SceneTable.h"
#include "story/StoryLinks.h"
#include "story/StoryTest.h"

namespace kaltest {
namespace {

// The catalogue's own factories, without the story fixture's stand-ins.
class SceneCatalogueTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here.
        if (HasFatalFailure()) return;
        StoryLinks::reset();
    }
};

// Each row makes the screen it names; a page is made from the page table of
// its name, and only a page has one.
TEST_F(SceneCatalogueTest, EveryRowMakesTheNamedScreen) {
    std::set<std::string> names;
    // The same address means that the catalogue shows the scene table's rows themselves, not a
    // copy that could differ.
    ASSERT_EQ(SceneCatalogue::rows().data(), std::data(SceneTable::kRows));
    for (const auto& row : SceneCatalogue::rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "a second row of that name";
        EXPECT_EQ(SceneCatalogue::row(row.name), &row);
        director().reset();
        ASSERT_TRUE(SceneCatalogue::find(row.name));
        const auto scene = SceneCatalogue::find(row.name)();
        ASSERT_NE(scene, nullptr);
        ASSERT_FALSE(scene->getChildren().empty());
        EXPECT_EQ(scene->getChildren()[0]->typeName(), row.name);
        const auto* page = dynamic_cast<const StoryPage*>(scene->getChildren()[0].get());
        // Works both ways: a page must hold the very table found under its name, and for a screen
        // that is no page the lookup must find none.
        EXPECT_EQ(StoryPages::find(row.name), page ? &page->data() : nullptr);
    }
    EXPECT_EQ(StoryPages::all().size(), std::size(SceneTable::kPages));
    EXPECT_FALSE(SceneCatalogue::find("NoSuchScene"));
    EXPECT_EQ(SceneCatalogue::row("NoSuchScene"), nullptr);
}

TEST_F(SceneCatalogueTest, EveryResourceNamedIsInTheGeneratedTree) {
    const auto tree = std::filesystem::absolute("placeholder-resources");
    const auto entries = ResourceRegistry::all();
    EXPECT_FALSE(entries.empty());
    for (const auto& e : entries) EXPECT_TRUE(std::filesystem::exists(tree / e.path)) << e.path;
}

// An image as one row of the catalogue names it.
struct Naming {
    const char* row;
    std::string path;
    int width, height, frames;
};

// Collects images from three places: the rows' own resources, the sheets of the pages and their
// single pictures. An image named twice stays in the list twice, because each naming is compared
// by itself.
std::vector<Naming> imagesNamed() {
    std::vector<Naming> out;
    for (const auto& row : SceneCatalogue::rows()) {
        for (const SceneResource& r : row.resources) {
            if (r.kind == SceneResource::Kind::Image)
                out.push_back({row.name, r.file(), r.width, r.height, r.frames});
        }
        const StoryPageData* data = StoryPages::find(row.name);
        if (!data) continue;
        const StoryPageData& page = *data;
        for (const PageSheet& sheet : page.sheets) {
            // Without a column count the frames lie in one row. Otherwise the rows are rounded up:
            // 10 frames in 4 columns need (10 + 3) / 4 = 3 rows, so frames of 100 x 50 make a
            // sheet of 400 x 150.
            const int columns = sheet.columns > 0 ? sheet.columns : sheet.frames;
            const int rows = (sheet.frames + columns - 1) / columns;
            out.push_back({row.name, sheet.path, static_cast<int>(sheet.frame.width) * columns,
                           static_cast<int>(sheet.frame.height) * rows, sheet.frames});
        }
        for (const PagePicture& part : page.pictures) {
            // A picture tied to a sheet is passed over, as the sheets were added above. One
            // without a placeholder width gives no size to compare.
            if (part.sheet >= 0 || part.placeholder.width <= 0) continue;
            out.push_back({row.name, std::string("gfx/") + part.image,
                           static_cast<int>(part.placeholder.width),
                           static_cast<int>(part.placeholder.height), 1});
        }
    }
    return out;
}

// The tree holds one placeholder a file: every row naming it gives it that size.
TEST_F(SceneCatalogueTest, RowsNamingOneImageGiveItOneSize) {
    std::map<std::string, ResourceRegistry::Entry> tree;
    // For a path listed twice, emplace keeps the first entry.
    for (const auto& e : ResourceRegistry::all()) tree.emplace(e.path, e);
    for (const Naming& n : imagesNamed()) {
        const auto it = tree.find(n.path);
        ASSERT_NE(it, tree.end()) << n.path;
        const ResourceRegistry::Entry& e = it->second;
        EXPECT_TRUE(e.width == n.width && e.height == n.height && e.frames == n.frames)
            << n.row << " names " << n.path << " " << n.width << " x " << n.height << ", " << n.frames
            << " frame(s); the tree has it " << e.width << " x " << e.height << ", " << e.frames
            << " frame(s)";
    }
}

// Prev, Next, Home and the ending lead to rows of the catalogue.
TEST_F(SceneCatalogueTest, EveryLinkLeadsToARow) {
    for (const StoryPageData* page : ResourceRegistry::pages()) {
        SCOPED_TRACE("page " + std::to_string(page->number));
        for (int link : {page->prev.page, page->next.page, PageLink::kMenu}) {
            const std::string target = StoryLinks::target(link);
            EXPECT_NE(SceneCatalogue::row(target), nullptr) << target;
        }
    }
    // Asks for the numbers directly as well, so a page that no other page links to is still
    // covered.
    for (int n = 1; n <= 12; ++n) EXPECT_NE(SceneCatalogue::row(StoryLinks::target(n)), nullptr) << n;
    EXPECT_NE(SceneCatalogue::row(StoryLinks::target(PageLink::kEnding)), nullptr);
}

// A stand-in a test puts in answers the lookup until the links are reset.
TEST_F(SceneCatalogueTest, StandInsLastUntilReset) {
    // Assigning through the returned reference replaces the factory that the catalogue finds as
    // "Scene07".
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
