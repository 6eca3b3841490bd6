/*
 * Touches page two at x 0, the outermost column of the screen, and expects object 7 to become busy
 * and no other.
 */
#include "StoryTest.h"
#include "story/Scene02.h"

namespace kaltest {
namespace {

class Scene02Test : public StoryTest {};

TEST_F(Scene02Test, TaroLeavesAreTouchedAtTheScreensEdge) {
    auto* page = openWith<Scene02>(&Scene02::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    touch({0, 400});
    for (std::size_t i = 0; i < page->ready.size(); ++i) {
        EXPECT_EQ(page->ready[i], i != 7) << Scene02::pageData().objects[i].name;
    }
}

}  // namespace
}  // namespace kaltest
