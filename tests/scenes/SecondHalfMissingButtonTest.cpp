/*
 * Walks a table of scenes, each built over a resource tree that lacks one button image, and checks
 * that the button is still there and still works. A row pairs a scene factory with a function that
 * fetches the button from the built layer, so one loop serves plain buttons and toggles alike. The
 * dynamic cast to a toggle decides how the button is pressed, and the recorded scene changes are
 * compared with the row at the end.
 */
#include <functional>

#include "SceneTest.h"
#include "games/SceneGameDressUpSingle.h"
#include "games/SceneGameMemory.h"
#include "games/SceneGameSticker.h"
#include "games/SceneGameTepatCepat.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneSetting.h"
#include "story/MissingImageTest.h"

namespace kaltest {
namespace {

// Scenes of the second half over a copy of the generated tree with one
// button image taken out.
class SecondHalfMissingButtonTest : public MissingImageTest<SceneTest> {};

// The cast is unchecked, so a row has to pair this with the factory that builds the same S.
template <typename S>
eng::Node::Ptr homeOf(eng::Node* layer) {
    return static_cast<S*>(layer)->homeButton;
}

// Each scene builds with its stand-in, the stand-in is pressed, a switch
// still goes through both its states, and the scene still leaves.
TEST_F(SecondHalfMissingButtonTest, ScenesBuildAndPressWithAButtonImageMissing) {
    const struct Row {
        const char* image;
        eng::Scene::Ptr (*factory)();
        eng::Node::Ptr (*button)(eng::Node*);
        bool leaves;
    } rows[] = {
        {"ButtonHome.png", &SceneGameTepatCepat::scene, &homeOf<SceneGameTepatCepat>, true},
        {"ButtonHome.png", &SceneGameMemory::scene, &homeOf<SceneGameMemory>, true},
        {"ButtonHome.png", &SceneGameSticker::scene, &homeOf<SceneGameSticker>, true},
        {"ButtonHome.png", &SceneGameDressUpSingle::scene, &homeOf<SceneGameDressUpSingle>, true},
        {"ButtonClose.png", &SceneSetting::scene,
         [](eng::Node* l) -> eng::Node::Ptr { return static_cast<SceneSetting*>(l)->closeButton; }, true},
        {"ButtonMusicOn.png", &SceneMenu::scene,
         [](eng::Node* l) -> eng::Node::Ptr { return static_cast<SceneMenu*>(l)->musicToggle; }, false},
        {"ButtonMusicOff.png", &SceneMenu::scene,
         [](eng::Node* l) -> eng::Node::Ptr { return static_cast<SceneMenu*>(l)->musicToggle; }, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.image);
        fresh();
        logLines.clear();
        useTreeWithout(r.image);
        auto* layer = run<eng::Node>(r.factory);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(standInLines(), 1);
        auto button = r.button(layer);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getParent(), nullptr);
        until(3.0);
        if (auto toggle = std::dynamic_pointer_cast<eng::MenuItemToggle>(button)) {
            ASSERT_EQ(toggle->getSubItems().size(), 2u);
            EXPECT_NE(toggle->getContentSize(), eng::Size{});
            // Compared with the starting index, not a fixed one, so the two presses prove a round
            // trip whichever state the toggle begins in.
            const unsigned before = toggle->getSelectedIndex();
            touch(toggle->getPosition());
            EXPECT_NE(toggle->getSelectedIndex(), before);
            touch(toggle->getPosition());
            EXPECT_EQ(toggle->getSelectedIndex(), before);
        } else {
            std::static_pointer_cast<eng::MenuItem>(button)->activate();
        }
        until(6.0);
        EXPECT_EQ(changes.size(), r.leaves ? 1u : 0u);
    }
}

}  // namespace
}  // namespace kaltest
