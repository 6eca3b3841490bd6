#include "MissingImageTest.h"
#include "StoryTest.h"
#include "engine/core/EventListener.h"

namespace kaltest {
namespace {

// Page one over a copy of the generated tree with one frame image taken out.
class MissingButtonTest : public MissingImageTest<StoryTest> {};

// Every button and switch is pressed; the voice and text switches still go
// through both their states, and the back key still leaves.
TEST_F(MissingButtonTest, APageBuildsAndPressesWithAnyFrameImageMissing) {
    const char* const images[] = {StoryPage::kHomeImage,     StoryPage::kPrevImage,
                                  StoryPage::kNextImage,     StoryPage::kVoiceOnImage,
                                  StoryPage::kVoiceOffImage, StoryPage::kTextHiddenImage,
                                  StoryPage::kTextShownImage};
    for (const char* image : images) {
        SCOPED_TRACE(image);
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        logLines.clear();
        useTreeWithout(image);
        auto* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(standInLines(), 1);
        for (const auto& toggle : {page->voiceToggle, page->narrationToggle}) {
            ASSERT_EQ(toggle->getSubItems().size(), 2u);
            EXPECT_NE(toggle->getContentSize(), eng::Size{});
        }
        frame();
        for (const auto& toggle : {page->voiceToggle, page->narrationToggle}) {
            const unsigned before = toggle->getSelectedIndex();
            press(toggle);
            EXPECT_NE(toggle->getSelectedIndex(), before);
            press(toggle);
            EXPECT_EQ(toggle->getSelectedIndex(), before);
        }
        until(3.0);
        for (const auto& button : {page->homeButton, page->prevButton, page->nextButton}) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getParent(), page->buttonMenu.get());
            press(button);
        }
        director().getEventDispatcher().keyReleased(eng::KeyListener::kBackKey);
        until(5.0);
        EXPECT_EQ(changes.size(), 1u);
    }
}

}  // namespace
}  // namespace kaltest
