/*
 * Opens page four, waits for the prefetcher to go idle and looks in the texture cache for the
 * images of pages five and three. It then builds those two pages and checks by pointer that their
 * pictures use the very textures already cached. The whole round runs with automatic play off and
 * on, starting from an empty cache each time.
 */
#include <set>

#include "StoryTest.h"
#include "engine/media/ImagePrefetcher.h"
#include "services/OrviRes.h"
#include "story/Scene03.h"
#include "story/Scene04.h"
#include "story/Scene05.h"

namespace kaltest {
namespace {

// A page decodes the images of the pages its Next and Prev lead to, off the
// engine thread, so that turning either way builds the page from the cache.
class PageAheadTest : public StoryTest {
protected:
    // Must give the same path the cache uses as its key, so it goes through OrviRes like the
    // lookups below.
    static std::string background(const StoryPageData& page) {
        return OrviRes::imagePath(page.pictures[0].image, false);
    }
};

TEST_F(PageAheadTest, BothNeighboursAreDecodedAheadAndTheTurnDecodesNothing) {
    auto& cache = eng::TextureCache::getInstance();
    cache.removeAll();
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "reading to me" : "reading myself");
        // Without this the second round would find the first round's textures and prove nothing.
        cache.removeAll();
        ASSERT_NE(openWith<Scene04>(&Scene04::scene, autoPlay), nullptr);
        eng::ImagePrefetcher::getInstance().waitIdle();
        EXPECT_TRUE(cache.get(background(Scene05::pageData()))) << "next";
        EXPECT_TRUE(cache.get(background(Scene03::pageData()))) << "prev";
        for (const auto& sheet : Scene05::pageData().sheets) {
            EXPECT_TRUE(cache.get(sheet.path)) << sheet.path;
        }
        for (const auto& part : Scene05::pageData().pictures) {
            // Rows cut from a sheet are covered by the sheet loop above, and rows without an image
            // have nothing to look up.
            if (part.sheet < 0 && part.image) {
                EXPECT_TRUE(cache.get(OrviRes::imagePath(part.image, false))) << part.image;
            }
        }
        // Both pages are then built from the textures decoded ahead.
        for (auto factory : {&Scene05::scene, &Scene03::scene}) {
            // Texture addresses, not paths: an image decoded a second time would be a different
            // object and miss the set.
            std::set<eng::Texture*> ahead;
            for (const auto& path : {background(Scene05::pageData()), background(Scene03::pageData())}) {
                ahead.insert(cache.get(path).get());
            }
            for (const auto& part : Scene05::pageData().pictures) {
                if (part.sheet < 0 && part.image)
                    ahead.insert(cache.get(OrviRes::imagePath(part.image, false)).get());
            }
            for (const auto& part : Scene03::pageData().pictures) {
                if (part.sheet < 0 && part.image)
                    ahead.insert(cache.get(OrviRes::imagePath(part.image, false)).get());
            }
            // Called directly, so the page is built but not run by the director here.
            auto scene = factory();
            ASSERT_TRUE(scene);
            auto* page = dynamic_cast<StoryPage*>(scene->getChildByTag(1).get());
            ASSERT_NE(page, nullptr);
            for (std::size_t i = 0; i < page->pictures.size(); ++i) {
                // Sheet textures were not put in the set, so these rows cannot be compared.
                if (page->data().pictures[i].sheet >= 0) continue;
                EXPECT_TRUE(ahead.count(page->pictures[i]->getTexture().get())) << "row " << i + 1;
            }
        }
        EXPECT_FALSE(logged("HILANG"));
        // Lets decoding finish before the next round clears the cache.
        eng::ImagePrefetcher::getInstance().waitIdle();
    }
    eng::ImagePrefetcher::getInstance().takeDecoded(1000);
}

}  // namespace
}  // namespace kaltest
