/*
 * Draws small scenes through the engine and checks single pixels of the finished frame against
 * expected colours. A test makes its textures in memory, puts nodes into the scene from
 * runScene(), calls draw() and then reads pixel() at scene points, whose y runs upward. Tests that
 * build a new scene for each case call resetEngine() first, so that the nodes of one case cannot
 * show in the next. quadrants() gives each quarter of a picture its own colour, so a wrong turn,
 * mirroring or cut shows up as a swapped colour. Two tests also compare the renderer's draw call
 * counts, which tell how quads were batched.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite3D.h"
#include "engine/media/ModelLoader.h"
#include "engine/media/TextureCache.h"

namespace kaltest {
namespace {

using eng::Color4B;
using eng::Sprite;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// 40 x 40: red top-left, blue top-right, green bottom-left, white bottom-right.
eng::TexturePtr quadrants() {
    std::vector<std::uint8_t> px(40 * 40 * 4);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Row 0 of the array is the top of the picture, so y < 20 fills the upper half: the
            // texel at x 30, y 5 is blue and the one at x 5, y 30 is green.
            const Color4B c = y < 20 ? (x < 20 ? kRed : kBlue) : (x < 20 ? kGreen : kWhite);
            std::uint8_t* p = &px[(y * 40 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    }
    return std::make_shared<eng::Texture>(40, 40, std::move(px));
}

// An emitter whose particles all stay at its origin, white and 20 points wide.
eng::ParticleSystem::Ptr stillBurst() {
    auto burst = eng::ParticleFlower::create();
    eng::ParticleSettings& s = burst->settings();
    s.speed = s.speedVar = 0;
    s.tangentialAccel = 0;
    // White multiplies to the texture's own colour, so a test can expect the texture's colour
    // unchanged in the frame.
    s.startColor = {1, 1, 1, 1};
    s.startColorVar = {0, 0, 0, 0};
    // Copied only after startColor is set. With equal ends and no variation a particle has the
    // same colour at whatever age the frame catches it.
    s.endColor = s.startColor;
    s.startSize = 20;
    s.startSizeVar = 0;
    return burst;
}

// A model from OBJ text; the test fails when it is refused.
eng::Sprite3D::Ptr model(const std::string& obj, const eng::TexturePtr& texture) {
    std::string error;
    auto mesh = eng::ModelLoader::parseObj(obj, error);
    // ASSERT_TRUE returns from its function without a value and so cannot stand in one that
    // returns a node; EXPECT_TRUE records the failure together with the parser's message.
    EXPECT_TRUE(mesh) << error;
    auto node = eng::Sprite3D::create(mesh);
    node->setTexture(texture);
    return node;
}

// In quadrants(), as OBJ texture coordinates (v up the image).
constexpr const char* kRedUV = "vt 0.25 0.75";
// Each constant names the middle of one quarter: u 0.75 of 40 is column 30, and v 0.75 counted
// from the bottom is row 10 from the top, which is blue. A face whose corners all use the same
// coordinate is filled with that one colour.
constexpr const char* kBlueUV = "vt 0.75 0.75";
constexpr const char* kGreenUV = "vt 0.25 0.25";

class DrawingTest : public MediaFixture {};

// The sprite's position is fixed at (128, 96) while anchor, rotation and mirroring vary. The
// anchor decides which point of the 40 x 40 box lies on that position, and it is also the point
// the rotation turns about.
TEST_F(DrawingTest, SpriteSitsAtItsPositionWithAnchorRotationAndMirroring) {
    struct Case {
        const char* name;
        eng::Vec2 anchor;
        float rotation;
        bool flipX, flipY;
        // Where the middle of the box must land. With anchor (0, 0) the box spans 128..168 by
        // 96..136, so its centre is (148, 116). Turned 90 degrees clockwise about that corner, its
        // upward edge points right and its right edge points down, giving 128..168 by 56..96 and
        // the centre (148, 76).
        eng::Vec2 boxCentre;
        // The colours as seen on screen after turning and mirroring. A clockwise quarter turn
        // brings the lower left quarter to the upper left, so green comes first, followed by red,
        // white and blue.
        Color4B upperLeft, upperRight, lowerLeft, lowerRight;
    };
    const Case cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 0, false, false, {128, 96}, kRed, kBlue, kGreen, kWhite},
        {"bottom-left anchor", {0, 0}, 0, false, false, {148, 116}, kRed, kBlue, kGreen, kWhite},
        {"top-right anchor", {1, 1}, 0, false, false, {108, 76}, kRed, kBlue, kGreen, kWhite},
        {"mirrored x", {0.5f, 0.5f}, 0, true, false, {128, 96}, kBlue, kRed, kWhite, kGreen},
        {"mirrored y", {0.5f, 0.5f}, 0, false, true, {128, 96}, kGreen, kWhite, kRed, kBlue},
        // The picture turns over inside its box; the anchor stays where it was.
        {"mirrored x about its corner", {0, 0}, 0, true, false, {148, 116}, kBlue, kRed, kWhite, kGreen},
        {"rotated 90 clockwise", {0.5f, 0.5f}, 90, false, false, {128, 96}, kGreen, kRed, kWhite, kBlue},
        {"rotated 90 about its corner", {0, 0}, 90, false, false, {148, 76}, kGreen, kRed, kWhite, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        auto scene = runScene();
        auto sprite = Sprite::createWithTexture(quadrants());
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(128, 96);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        scene->addChild(sprite);
        draw();
        const auto [cx, cy] = c.boxCentre;
        // Ten points from the centre is the middle of a quarter that is 20 points wide, well away
        // from edges where neighbouring colours could mix.
        EXPECT_TRUE(near(pixel(cx - 10, cy + 10), c.upperLeft));
        EXPECT_TRUE(near(pixel(cx + 10, cy + 10), c.upperRight));
        EXPECT_TRUE(near(pixel(cx - 10, cy - 10), c.lowerLeft));
        EXPECT_TRUE(near(pixel(cx + 10, cy - 10), c.lowerRight));
        // The box reaches 20 points from its centre, so 25 is just outside it. The square keeps
        // the same extent after a quarter turn, which lets one offset serve every case.
        EXPECT_TRUE(near(pixel(cx - 25, cy), kBlack)) << "nothing drawn beside the box";
        EXPECT_TRUE(near(pixel(cx, cy + 25), kBlack));
        EXPECT_EQ(sprite->getPosition(), eng::Vec2(128, 96)) << "mirroring moves nothing";
    }
}

TEST_F(DrawingTest, SheetFramesAreCutFromTheTopLeft) {
    // A one-row sheet of three 10 x 10 frames and a 2 x 2 grid, as pages cut them.
    const Color4B row[] = {kRed, kGreen, kBlue};
    std::vector<std::uint8_t> px(30 * 20 * 4);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            // In the upper ten rows x / 10 picks the frame, so column 25 gives row[2], blue. The
            // lower half is white, so a rectangle whose y was counted from the bottom would show
            // the wrong colour.
            const Color4B c = y < 10 ? row[x / 10] : kWhite;
            std::uint8_t* p = &px[(y * 30 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    }
    auto sheet = std::make_shared<eng::Texture>(30, 20, std::move(px));
    auto scene = runScene();
    auto sprite = Sprite::createWithTexture(sheet, {0, 0, 10, 10});
    sprite->setPosition(50, 50);
    sprite->setScale(4);
    // Scale and mirroring are set once, before the loop, because the test also checks that
    // changing the rectangle keeps both. The frames are plain colours, so mirroring does not alter
    // what the pixels should be.
    sprite->setFlippedX(true);
    scene->addChild(sprite);
    const struct {
        eng::Rect rect;
        Color4B colour;
    } frames[] = {{{0, 0, 10, 10}, kRed},
                  {{10, 0, 10, 10}, kGreen},
                  {{20, 0, 10, 10}, kBlue},
                  {{10, 10, 10, 10}, kWhite}};
    for (const auto& f : frames) {
        sprite->setTextureRect(f.rect);
        draw();
        EXPECT_TRUE(near(pixel(50, 50), f.colour)) << f.rect.x << "," << f.rect.y;
        // Ten points at scale 4 make 40, so the picture spans 30..70 on both axes: an offset of 18
        // is still inside and one of 22 is outside.
        EXPECT_TRUE(near(pixel(50 + 18, 50 + 18), f.colour)) << "scale kept";
        EXPECT_TRUE(near(pixel(50 + 22, 50), kBlack));
        EXPECT_TRUE(sprite->isFlippedX());
    }
}

TEST_F(DrawingTest, OpacityAndTintCascadeToChildren) {
    struct Case {
        const char* name;
        unsigned char parentOpacity;
        eng::Color3B parentColour;
        bool cascade;
        unsigned char childOpacity;
        eng::Color3B childColour;
        // Opacities and colours multiply down the tree. Two opacities of 128 give 128 * 128 / 255,
        // about 64; the tints {255, 128, 0} and {128, 255, 255} give {128, 128, 0}. Without
        // cascade the child shows only its own green at full opacity.
        Color4B expected;  // white texture over black
    };
    const Case cases[] = {
        {"plain", 255, {255, 255, 255}, true, 255, {255, 255, 255}, kWhite},
        {"half parent opacity", 128, {255, 255, 255}, true, 255, {255, 255, 255}, {128, 128, 128, 255}},
        {"both halves", 128, {255, 255, 255}, true, 128, {255, 255, 255}, {64, 64, 64, 255}},
        {"parent tint", 255, {255, 0, 0}, true, 255, {255, 255, 255}, kRed},
        {"tints multiply", 255, {255, 128, 0}, true, 255, {128, 255, 255}, {128, 128, 0, 255}},
        {"no cascade", 128, {255, 0, 0}, false, 255, {0, 255, 0}, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        auto scene = runScene();
        // A plain node has no picture of its own, so what the pixel shows comes from the child and
        // from what it inherits.
        auto parent = eng::Node::create<eng::Node>();
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColour);
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setCascadeColorEnabled(c.cascade);
        auto child = Sprite::createWithTexture(solid(20, 20, kWhite));
        child->setPosition(100, 100);
        child->setOpacity(c.childOpacity);
        child->setColor(c.childColour);
        parent->addChild(child);
        scene->addChild(parent);
        draw();
        // The tolerance of 3 leaves room for rounding where two factors are multiplied and then
        // blended.
        EXPECT_TRUE(near(pixel(100, 100), c.expected, 3));
    }
}

TEST_F(DrawingTest, DrawOrderIsZThenOrderOfAddingWithNegativeZUnderTheParent) {
    auto scene = runScene();
    // Makes a 20 x 20 square of one colour centred on the given point; the caller chooses parent
    // and z when adding it.
    auto at = [](Color4B c, float x, float y = 100) {
        auto s = Sprite::createWithTexture(solid(20, 20, c));
        s->setPosition(x, y);
        return s;
    };
    // Pair 1: higher z wins though added first. Pair 2: equal z, the later wins.
    scene->addChild(at(kRed, 50), 1);
    scene->addChild(at(kGreen, 50), 0);
    scene->addChild(at(kRed, 120), 0);
    scene->addChild(at(kBlue, 120), 0);
    // Pair 3: a child at z -1 lies under its parent; one at z 0 above it.
    auto parent = at(kWhite, 190);
    // Child positions count from the parent's lower left corner. The parent's box is 180..200 by
    // 90..110, so (10, 10) is its centre and the green square lies exactly beneath the white one.
    parent->addChild(at(kGreen, 10, 10), -1);
    // At (25, 10) in the parent this square covers x 195..215 of the scene, so x 198 is shared by
    // both and x 181 belongs to the parent without it.
    auto above = at(kBlue, 25, 10);
    parent->addChild(above, 0);
    scene->addChild(parent);
    draw();
    EXPECT_TRUE(near(pixel(50, 100), kRed));
    EXPECT_TRUE(near(pixel(120, 100), kBlue));
    EXPECT_TRUE(near(pixel(181, 100), kWhite)) << "negative z child hidden under its parent";
    EXPECT_TRUE(near(pixel(198, 100), kBlue)) << "z 0 child over its parent";

    above->setVisible(false);
    draw();
    EXPECT_TRUE(near(pixel(198, 100), kWhite)) << "invisible nodes are not drawn";
    parent->setVisible(false);
    draw();
    // The green child covers this point as well and was hidden only by the white parent. Black
    // therefore shows that hiding the parent hid the child too, and did not merely uncover it.
    EXPECT_TRUE(near(pixel(181, 100), kBlack)) << "nor their children";
}

TEST_F(DrawingTest, ColourLayerFillsItsBox) {
    auto scene = runScene();
    auto layer = eng::LayerColor::create({0, 0, 255, 255}, {100, 50});
    // A layer is placed by its lower left corner, unlike the sprites above, so this one covers
    // 20..120 by 30..80. The first two samples lie 5 points inside opposite corners, the last two
    // 5 points beyond the right and upper edges.
    layer->setPosition(20, 30);
    scene->addChild(layer);
    draw();
    EXPECT_TRUE(near(pixel(25, 35), kBlue));
    EXPECT_TRUE(near(pixel(115, 75), kBlue));
    EXPECT_TRUE(near(pixel(125, 35), kBlack));
    EXPECT_TRUE(near(pixel(25, 85), kBlack));
}

TEST_F(DrawingTest, ProgressBarCutsItsPictureFromTheLeft) {
    // 200 x 20: red on the left half, blue on the right; the bar spans x 28..228.
    std::vector<std::uint8_t> px(200 * 20 * 4);
    for (int i = 0; i < 200 * 20; ++i) {
        // i % 200 is the column in the row. The green byte is never written and keeps the zero the
        // vector was filled with.
        const bool left = i % 200 < 100;
        px[i * 4] = left ? 255 : 0, px[i * 4 + 2] = left ? 0 : 255, px[i * 4 + 3] = 255;
    }
    const auto picture = std::make_shared<eng::Texture>(200, 20, std::move(px));
    struct Case {
        const char* name;
        float percentage;
        unsigned char opacity;
        // The 40 % sample tells cutting from squashing. At half progress a cut bar still shows its
        // own column 80 there, which is red; the whole picture squeezed into 100 points would show
        // column 160, which is blue.
        Color4B at10, at40, at90;  // samples at 10, 40 and 90 % of the width
    };
    const Case cases[] = {
        {"empty draws nothing", 0, 255, kBlack, kBlack, kBlack},
        {"half is cut, not squashed", 50, 255, kRed, kRed, kBlack},
        {"full", 100, 255, kRed, kRed, kBlue},
        {"node opacity", 100, 128, {128, 0, 0, 255}, {128, 0, 0, 255}, {0, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        auto scene = runScene();
        auto bar = eng::ProgressTimer::create(Sprite::createWithTexture(picture));
        bar->setPosition(128, 96);
        bar->setPercentage(c.percentage);
        bar->setOpacity(c.opacity);
        scene->addChild(bar);
        draw();
        EXPECT_TRUE(near(pixel(28 + 20, 96), c.at10));
        EXPECT_TRUE(near(pixel(28 + 80, 96), c.at40));
        EXPECT_TRUE(near(pixel(28 + 180, 96), c.at90));
        // The bar reaches 10 points above its centre line at y 96, so y 110 lies outside it.
        EXPECT_TRUE(near(pixel(28 + 20, 110), kBlack)) << "the bar's height stays its own";
    }
    // The node's colour tints it.
    resetEngine();
    // White texels take on the tint unchanged, so a green node colour must give pure green.
    auto scene = runScene();
    auto bar = eng::ProgressTimer::create(Sprite::createWithTexture(solid(200, 20, kWhite)));
    bar->setPosition(128, 96);
    bar->setPercentage(100);
    bar->setColor({0, 255, 0});
    scene->addChild(bar);
    draw();
    EXPECT_TRUE(near(pixel(128, 96), kGreen));
}

TEST_F(DrawingTest, ABurstDrawsItsParticlesInOneBatchNormalOrAdditive) {
    struct Case {
        const char* name;
        bool additive;
        // Normal blending lets the opaque blue replace the layer. Additive blending keeps the
        // layer's red of 128 and adds blue, which stops at 255 however many of the stacked
        // particles contribute.
        Color4B atCentre;  // blue particles over a dark red layer
    };
    const Case cases[] = {{"normal", false, kBlue}, {"additive", true, {128, 0, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        auto scene = runScene();
        scene->addChild(eng::LayerColor::create({128, 0, 0, 255}));
        auto above =
            Sprite::createWithTexture(solid(10, 10, kGreen));  // drawn after the burst, blended normally
        above->setPosition(40, 40);
        above->setOpacity(128);
        scene->addChild(above, 1);
        draw();
        // The layer and the sprite are already drawn here, so whatever the count rises by later
        // belongs to the burst.
        const int withoutBurst = renderer().drawCallsLastFrame();
        auto burst = stillBurst();
        burst->setBlendAdditive(c.additive);
        burst->setTexture(solid(8, 8, kBlue));
        burst->setPosition(128, 96);
        // The default z puts the burst after the layer and before the sprite at z 1. That sprite
        // thus follows the burst's blend mode directly, which the last check relies on.
        scene->addChild(burst);
        // 61 steps of a sixtieth come to just over one second. The assertion below makes sure the
        // emitter is full before its draw calls are counted.
        for (int i = 0; i < 61; ++i) eng::Director::getInstance().step(1.0 / 60);
        ASSERT_EQ(burst->getParticleCount(), 250);
        draw();
        EXPECT_EQ(renderer().drawCallsLastFrame(), withoutBurst + 1) << "250 quads, one draw call";
        EXPECT_TRUE(near(pixel(128, 96), c.atCentre));
        EXPECT_TRUE(near(pixel(128 + 8, 96 - 8), c.atCentre));
        EXPECT_TRUE(near(pixel(128 + 12, 96), {128, 0, 0, 255})) << "the quads are 20 points wide";
        // Green at half opacity over the red of 128 leaves about 64 red and adds 128 green. Had
        // additive blending stayed on, the red would still be 128.
        EXPECT_TRUE(near(pixel(40, 40), {64, 128, 0, 255})) << "the next batch blends normally again";
    }
}

TEST_F(DrawingTest, ParticlesShowTheirTextureRectangle) {
    auto scene = runScene();
    auto burst = stillBurst();
    burst->setTextureWithRect(quadrants(), {20, 0, 20, 20});  // the blue top-right quarter
    burst->setPosition(128, 96);
    scene->addChild(burst);
    for (int i = 0; i < 10; ++i) eng::Director::getInstance().step(1.0 / 60);
    draw();
    // The two samples lie in opposite quarters of the quad. Both are blue only if the rectangle
    // fills the whole quad; the full picture would show red here and white below.
    EXPECT_TRUE(near(pixel(128 - 6, 96 + 6), kBlue));
    EXPECT_TRUE(near(pixel(128 + 6, 96 - 6), kBlue));
    EXPECT_TRUE(near(pixel(128 + 14, 96), kBlack)) << "the quads are still 20 points wide";
    // No step is taken before the next draw, so particles that are already alive must switch to
    // the full texture too.
    burst->setTexture(quadrants());
    draw();
    EXPECT_TRUE(near(pixel(128 - 6, 96 + 6), kRed)) << "a plain texture is shown whole again";
    EXPECT_TRUE(near(pixel(128 + 6, 96 - 6), kWhite));
}

TEST_F(DrawingTest, ATexturedModelDrawsItsFacesWithTheFileTextureCoordinates) {
    auto scene = runScene();
    // A 40 x 40 square as one quad face: the file's v runs up the picture.
    auto square = model(
        "v -20 -20 0\nv 20 -20 0\nv 20 20 0\nv -20 20 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n",
        quadrants());
    square->setPosition(128, 96);
    scene->addChild(square);
    draw();
    // This point is 10 left of and 10 above the centre, a quarter of the way across the square and
    // three quarters up, so u 0.25 and v 0.75 must read the red quarter.
    EXPECT_TRUE(near(pixel(118, 106), kRed));
    EXPECT_TRUE(near(pixel(138, 106), kBlue));
    EXPECT_TRUE(near(pixel(118, 86), kGreen));
    EXPECT_TRUE(near(pixel(138, 86), kWhite));
    EXPECT_TRUE(near(pixel(128 - 25, 96), kBlack)) << "nothing beside the square";

    // At scale 2 the square reaches 40 points from its centre, so an offset of 30 is inside it now
    // and was outside before. The sample falls in the white quarter, where the tint shows as plain
    // red.
    square->setScale(2);
    square->setColor({255, 0, 0});
    draw();
    EXPECT_TRUE(near(pixel(128 + 30, 96 - 30), kRed)) << "scaled and tinted as any node";
    square->setTexture(nullptr);
    draw();
    EXPECT_TRUE(near(pixel(128 - 30, 96 + 30), kRed)) << "without a texture: filled with the colour";
}

TEST_F(DrawingTest, AModelIsDrawnInDepthAmongItsOwnFacesOnly) {
    auto scene = runScene();
    // Near red on the left half, then far blue over the whole square: the
    // depth test keeps red in front though blue comes later.
    const std::string nearAndFar = std::string("v -20 -20 10\nv 0 -20 10\nv 0 20 10\nv -20 20 10\n") +
                                   "v -20 -20 -10\nv 20 -20 -10\nv 20 20 -10\nv -20 20 -10\n" + kRedUV +
                                   "\n" + kBlueUV + "\nf 1/1 2/1 3/1 4/1\nf 5/2 6/2 7/2 8/2\n";
    // The square covers x 80..120. Red takes 80..100 at z 10, and blue lies over the full width at
    // z -10, so blue is visible only from 100 to 120.
    auto first = model(nearAndFar, quadrants());
    first->setPosition(100, 96);
    scene->addChild(first);
    // A second model, far behind the first, drawn after it: it clears the
    // depth before its own faces, so it covers the first where they overlap.
    auto behind =
        model(std::string("v -20 -20 -500\nv 20 -20 -500\nv 20 20 -500\n") + kGreenUV + "\nf 1/1 2/1 3/1\n",
              quadrants());
    // The triangle is the lower right half of a 40 x 40 square over x 100..140. The point (115,
    // 80) lies in it and also on the first model's blue face, so it shows which model wins.
    behind->setPosition(120, 96);
    scene->addChild(behind);
    // A plain picture after them lies over them, the near red face included.
    auto picture = Sprite::createWithTexture(solid(6, 6, kWhite));
    picture->setPosition(88, 90);
    scene->addChild(picture);
    draw();
    EXPECT_TRUE(near(pixel(88, 106), kRed));
    EXPECT_TRUE(near(pixel(108, 106), kBlue));
    // By depth alone, z -500 would lose to the blue at -10. Green here means the order of drawing
    // decides between models.
    EXPECT_TRUE(near(pixel(115, 80), kGreen)) << "the later model over the earlier one";
    EXPECT_TRUE(near(pixel(100, 96 - 25), kBlack));
    // With this model gone the picture follows the first one directly, and it must still cover
    // that model's red face at z 10.
    behind->removeFromParent();
    draw();
    EXPECT_TRUE(near(pixel(115, 80), kBlue));
    EXPECT_TRUE(near(pixel(88, 90), kWhite)) << "no depth test after the model";
}

// Neighbours in drawing order share a draw call while the texture stays the same. Quads are not
// reordered to collect equal textures, because that would change what lies on top.
TEST_F(DrawingTest, QuadsSharingATextureGoOutInOneDrawCall) {
    auto a = solid(4, 4, kRed), b = solid(4, 4, kBlue);
    struct Case {
        const char* name;
        std::vector<eng::TexturePtr> textures;
        int drawCalls;
    };
    // The second list splits into a a a, b b and a, which makes three calls: the last sprite
    // cannot rejoin the first run across the two that use b.
    const Case cases[] = {
        {"ten of one texture", std::vector<eng::TexturePtr>(10, a), 1},
        {"runs of two textures", {a, a, a, b, b, a}, 3},
        {"alternating", {a, b, a, b}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        auto scene = runScene();
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            auto s = Sprite::createWithTexture(c.textures[i]);
            s->setPosition(10.0f + 10.0f * i, 10);
            scene->addChild(s);
        }
        draw();
        EXPECT_EQ(renderer().drawCallsLastFrame(), c.drawCalls);
    }
}

TEST_F(DrawingTest, ScreenshotFileHoldsTheFrame) {
    auto scene = runScene();
    auto s = Sprite::createWithTexture(solid(20, 20, kGreen));
    s->setPosition(30, 40);
    scene->addChild(s);
    draw();
    const std::string path = (dir_ / "shot.png").string();
    ASSERT_TRUE(eng::Screenshot::capturePNG(path));
    auto back = eng::TextureCache::loadImageFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), kWidth);
    EXPECT_EQ(back->height(), kHeight);
    const auto& px = back->pixels();
    // The file stores its top row first while scene y runs upward, so scene y 40 is row kHeight -
    // 1 - 40. Four bytes a pixel give the offset of the red byte.
    const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - 40) * kWidth + 30) * 4;
    EXPECT_TRUE(near({px[i], px[i + 1], px[i + 2], px[i + 3]}, kGreen));
    // The first pixel of the file is the upper left corner of the frame, where nothing was drawn.
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, kBlack));
}

}  // namespace
}  // namespace kaltest
