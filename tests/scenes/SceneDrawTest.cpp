#include "SceneTest.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneTamat.h"
#include "support/DrawTest.h"

namespace kaltest {
namespace {

// The menu with its story panel open and the ending, drawn offscreen at the
// design size and checked at a few pixels against their pictures.
class SceneDrawTest : public DrawTest<SceneTest> {
protected:
    // A picture drawn centred at `centre` with `scale` shows itself there:
    // sampled inside its shape, above the name written across its middle.
    bool shows(const char* path, eng::Vec2 centre, float scale = 1.0f) const {
        auto t = eng::TextureCache::getInstance().get(path);
        if (!t) return false;
        const int up = t->height() * 32 / 100;
        const auto screen =
            at(static_cast<int>(centre.x), static_cast<int>(centre.y + static_cast<float>(up) * scale));
        return near(screen, texel(path, t->width() / 2, t->height() / 2 - up));
    }
};

TEST_F(SceneDrawTest, TheMenuWithItsStoryPanelOpen) {
    auto* menu = run<SceneMenu>(&SceneMenu::scene);
    until(1.0);
    touch(menu->storyButton->getPosition());
    until(3.0);
    draw();
    ASSERT_EQ(shot.width, 1024);
    // The panel covers the main screen: its frame, a preview not chosen, the
    // close picture and the automatic-reading button, each from its image.
    EXPECT_TRUE(near(at(512, 660), texel("gfx/PanelPilihHalaman.png", 450, 280 - 276)));
    EXPECT_TRUE(shows("gfx/PreviewScene6.png", {384, 385}, 0.9f));
    EXPECT_TRUE(shows("gfx/ButtonClose.png", {970, 714}));
    EXPECT_TRUE(shows("gfx/ButtonOtomatis.png", {292, 60}));
    // The main screen's story button lies under the panel.
    EXPECT_FALSE(shows("gfx/ButtonCerita.png", {402, 250}));
}

TEST_F(SceneDrawTest, TheEnding) {
    CustomVar::autoPlay = false;
    auto* ending = run<SceneTamat>(&SceneTamat::scene);
    frame();
    draw();
    EXPECT_TRUE(shows("gfx/ButtonClose.png", {970, 714}));
    EXPECT_TRUE(shows("gfx/Tamat.png", {512, 700}));
    // The mascot shows frame A of its sheet.
    const eng::Vec2 ceri = ending->ceri->getPosition();
    EXPECT_TRUE(near(at(static_cast<int>(ceri.x), static_cast<int>(ceri.y) + 70),
                     texel(SceneTamat::kCeriSheet, 98, 116 - 70)));
    // The heading's ink is its colour.
    int ink = 0;
    for (int x = 300; x < 700; ++x) {
        for (int y = 520; y < 580; ++y) {
            const auto c = at(x, y);
            ink += c.r < 30 && c.g > 50 && c.g < 90 && c.b > 90 && c.b < 130;
        }
    }
    EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace kaltest
