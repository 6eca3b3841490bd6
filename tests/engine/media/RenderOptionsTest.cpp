/*
 * Checks which drawing options are chosen from the GL renderer's name, and that two of them change
 * how a frame is drawn but not its pixels. The choice is tested on plain strings, without a
 * window. The drawing tests build the same scene twice, with one option off and then on, and
 * compare the two frames byte for byte. They also compare draw calls, because equal pixels alone
 * would not show that the option did anything.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/Transition.h"
#include "engine/media/Label.h"
#include "engine/media/RenderOptions.h"

namespace kaltest {
namespace {

using eng::RenderOptions;

// Names match in either case and anywhere in the string, as with llvmpipe and LLVMPIPE. The word
// Mesa decides nothing: it stands in a software name and in a hardware one.
TEST(RenderOptionsTest, ASoftwareRasteriserGetsTheFillSavingsAndEveryGlTheRest) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 SWRAST", true},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on LLVMPIPE (LLVM 3.4, 128 bits)", true},
        {"Mali-G78", false},
        {"Adreno (TM) 640", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        EXPECT_EQ(RenderOptions::softwareRasteriser(c.glRenderer), c.software);
        const RenderOptions o = RenderOptions::forRenderer(c.glRenderer);
        EXPECT_EQ(o.keptBackground, c.software);
        EXPECT_EQ(o.pageTurnBands, c.software);
        // These three do not depend on the name; the two above follow the software answer.
        EXPECT_TRUE(o.packing && o.unblendedOpaque && o.plainWhiteProgram);
    }
}

class RenderOptionsDrawTest : public MediaFixture {};

TEST_F(RenderOptionsDrawTest, TheRendererStartsWithTheDefaultsOfItsGl) {
    // GL returns null when no context is current, so the pointer is asserted before it is compared
    // as text.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ASSERT_TRUE(name);
    EXPECT_EQ(renderer().glRenderer(), name);
    // The expected options are worked out from the name at hand, since the GL differs between
    // machines that run the test.
    EXPECT_EQ(renderer().defaultOptions(), RenderOptions::forRenderer(name));
    EXPECT_EQ(renderer().options(), renderer().defaultOptions());
}

// Makes a gradient in which neighbouring pixels differ. At the sizes used here no channel
// overflows its byte: x 63 gives 252 red and y 47 gives 235 green, and at width 40 the see-through
// alpha runs from 40 to 235.
eng::TexturePtr picture(int w, int h, bool opaque) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            px.insert(px.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                                 static_cast<std::uint8_t>(255 - x * 3),
                                 static_cast<std::uint8_t>(opaque ? 255 : 40 + x * 5)});
        }
    }
    auto texture = std::make_shared<eng::Texture>(w, h, std::move(px));
    // The texture is told outright whether it is opaque, and the flag agrees with the alpha
    // written above.
    texture->setOpaque(opaque);
    return texture;
}

// One opaque picture three times in a row: white at full opacity, tinted,
// then see-through; a see-through picture, white text, an additive burst.
eng::Scene::Ptr mixedScene() {
    auto scene = eng::Scene::create();
    // An opaque layer underneath gives the see-through pieces something to blend with.
    scene->addChild(eng::LayerColor::create({40, 90, 160, 255}));
    const eng::TexturePtr opaque = picture(64, 48, true);
    const auto add = [&](const eng::TexturePtr& texture, float x, float y) {
        auto s = eng::Sprite::createWithTexture(texture);
        s->setPosition(x, y);
        scene->addChild(s);
        return s;
    };
    auto white = add(opaque, 60, 60);
    // Turned and scaled, so that its edges run at a slant and its texels do not fall one to a
    // pixel.
    white->setRotation(20);
    white->setScale(1.3f);
    add(opaque, 150, 70)->setColor({255, 128, 0});
    // The texture is opaque but the sprite is not: at 120 of 255 the layer below must show
    // through, so this one still needs blending.
    add(opaque, 110, 110)->setOpacity(120);
    add(picture(40, 40, false), 200, 140);
    auto text = eng::Label::createWithTTF("Aa", kFont, 28);
    text->setPosition(60, 160);
    scene->addChild(text);
    auto burst = eng::ParticleFlower::create(30);
    burst->setTexture(opaque);
    burst->setBlendAdditive(true);
    // The scene is built anew for each frame compared, so the burst needs a fixed seed to come out
    // the same.
    burst->setRandomSeed(7);
    burst->setPosition(190, 60);
    scene->addChild(burst);
    return scene;
}

TEST_F(RenderOptionsDrawTest, UnblendedOpaquePicturesAndThePlainProgramDrawTheSamePixels) {
    using Enter = std::function<void(const eng::Scene::Ptr&)>;
    // Makes an entry that runs the scene for 20 steps, a third of a second, and then leaves it
    // through the given transition. The step of 0 starts the transition, and the next one carries
    // it to `at` seconds. Both arguments are captured by value, because the returned function
    // outlives this call.
    const auto leaving = [](std::function<eng::Transition::Ptr(const eng::Scene::Ptr&)> make, double at) {
        return [make, at](const eng::Scene::Ptr& scene) {
            auto& director = eng::Director::getInstance();
            director.runWithScene(scene);
            for (int i = 0; i < 20; ++i) director.step(1.0 / 60);
            auto next = eng::Scene::create();
            next->addChild(eng::LayerColor::create({230, 230, 230, 255}));
            director.replaceScene(make(next));
            director.step(0);
            director.step(at);
        };
    };
    const struct {
        const char* name;
        Enter enter;
    } scenes[] = {
        {"at rest",
         [](const eng::Scene::Ptr& scene) {
             eng::Director::getInstance().runWithScene(scene);
             for (int i = 0; i < 20; ++i) eng::Director::getInstance().step(1.0 / 60);
         }},
        {"in a tile fade's picture", leaving(
                                         [](const eng::Scene::Ptr& in) {
                                             return eng::Transition::tileFade(
                                                 1.0, in, eng::TransitionCorner::TopRight);
                                         },
                                         0.3)},
        {"curled by a page turn",
         leaving([](const eng::Scene::Ptr& in) { return eng::Transition::pageTurn(1.0, in, false); }, 0.4)},
    };
    const struct {
        const char* name;
        // A pointer to the member lets one loop switch either option.
        bool RenderOptions::*option;
    } options[] = {{"unblended opaque", &RenderOptions::unblendedOpaque},
                   {"plain program", &RenderOptions::plainWhiteProgram}};
    for (const auto& o : options) {
        for (const auto& s : scenes) {
            SCOPED_TRACE(testing::Message() << o.name << ", " << s.name);
            eng::Screenshot::Pixels frames[2];
            int drawCalls[2] = {};
            // The flag is also the array index: 0 holds the frame with the option off, 1 with it
            // on.
            for (const bool on : {false, true}) {
                force(o.option, on);
                resetEngine();
                // A new scene with the same seed and steps each time leaves the option as the only
                // difference.
                s.enter(mixedScene());
                draw();
                frames[on] = frame_;
                drawCalls[on] = renderer().drawCallsLastFrame();
            }
            EXPECT_EQ(frames[1].rgba, frames[0].rgba);
            EXPECT_GT(drawCalls[1], drawCalls[0]) << "on, it draws those pieces apart";
        }
    }
}

}  // namespace
}  // namespace kaltest
