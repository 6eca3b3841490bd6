/*
 * Checks the values that actions give a sprite at chosen times, without a director or a scene.
 * Actions are started on a bare sprite and stepped directly, so the time passed in is the whole
 * clock. One table covers most kinds: a row sets up the sprite, makes the action, and names a
 * reader and the values expected on the way and at the end. Separate tests cover start values read
 * late, flipping, progress bars and frame animations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/core/actions/Actions.h"

namespace kaltest {
namespace {

using namespace eng;
using namespace eng::act;

// Two numbers read from the node, so one table covers every kind.
using Probe = std::function<Vec2(const Sprite&)>;

Vec2 position(const Sprite& s) { return s.getPosition(); }
// The angle is read as stored, without wrapping: 30 plus 450 ends at 480, and turning from 350 to
// 10 passes through 180 instead of crossing zero.
Vec2 rotation(const Sprite& s) { return {s.getRotation(), 0}; }
Vec2 scale(const Sprite& s) { return {s.getScaleX(), s.getScaleY()}; }
// Opacity is a whole number, so halfway between 0 and 255, at 127.5, reads 128 in either direction
// of fading.
Vec2 opacity(const Sprite& s) { return {static_cast<float>(s.getOpacity()), 0}; }
// Two channels fit into the pair that a reader returns; green is not compared.
Vec2 redBlue(const Sprite& s) {
    return {static_cast<float>(s.getColor().r), static_cast<float>(s.getColor().b)};
}
Vec2 visible(const Sprite& s) { return {s.isVisible() ? 1.0f : 0.0f, 0}; }

// Describes one action under test. The samples must be in rising time order because the loop steps
// by the difference between neighbours. The list may be empty, as for show and hide, and then just
// the end value is checked.
struct Row {
    const char* name;
    std::function<void(Sprite&)> before;
    std::function<ActionPtr()> make;
    Probe probe;
    std::vector<std::pair<double, Vec2>> samples;  // (time, value) in order
    Vec2 end;                                      // exact, once done
};

void at(Sprite& s, Vec2 p) { s.setPosition(p); }

TEST(ActionValues, SampleTimesAndExactEnd) {
    const Row rows[] = {
        {"moveBy",
         [](Sprite& s) {
             at(s, {100, 100});
         },
         [] {
             // A quarter of the way at 0.5 s: the offset is 2.5 and -5, giving 102.5 and 95.
             return moveBy(2, {10, -20});
         },
         position,
         {{0, {100, 100}}, {0.5, {102.5f, 95}}},
         {110, 80}},
        {"moveBy zero time",
         [](Sprite& s) {
             at(s, {1, 1});
         },
         [] {
             // With no duration the whole offset lands on the first step, even one of zero length,
             // and the later overshoot must not add it again.
             return moveBy(0, {5, 5});
         },
         position,
         {{0, {6, 6}}},
         {6, 6}},
        {"moveTo",
         [](Sprite& s) {
             at(s, {100, 100});
         },
         [] {
             return moveTo(1, {0, 50});
         },
         position,
         {{0.25, {75, 87.5f}}},
         {0, 50}},
        {"place",
         [](Sprite& s) {
             at(s, {100, 100});
         },
         [] {
             return place({3, 4});
         },
         position,
         {{0, {3, 4}}},
         {3, 4}},
        {"jumpBy two arcs",
         [](Sprite&) {},
         [] {
             // Two arcs of half a second: the first peaks at 50 at 0.25 s and lands at 0.5 s. At
             // 0.625 s the second is a quarter through, and 4 * 50 * 0.25 * 0.75 gives 37.5.
             return jumpBy(1, {100, 0}, 50, 2);
         },
         position,
         {{0.25, {25, 50}}, {0.5, {50, 0}}, {0.625, {62.5f, 37.5f}}},
         {100, 0}},
        {"jumpBy downward",
         [](Sprite&) {},
         [] {
             // A negative height dips below the straight path: halfway is 5 along the line plus
             // -30, so -25.
             return jumpBy(1, {0, 10}, -30, 1);
         },
         position,
         {{0.5, {0, -25}}},
         {0, 10}},
        {"jumpTo",
         [](Sprite& s) {
             at(s, {-10, 0});
         },
         [] {
             // The height is added to the line from start to target: midway the line is at y 5,
             // and 20 more makes 25.
             return jumpTo(1, {10, 10}, 20, 1);
         },
         position,
         {{0.5, {0, 25}}},
         {10, 10}},
        {"rotateBy unbounded",
         [](Sprite& s) { s.setRotation(30); },
         [] { return rotateBy(2, 450); },
         rotation,
         {{1, {255, 0}}},
         {480, 0}},
        {"rotateTo goes straight",
         [](Sprite& s) { s.setRotation(350); },
         [] { return rotateTo(1, 10); },
         rotation,
         {{0.5, {180, 0}}},
         {10, 0}},
        {"scaleTo", [](Sprite&) {}, [] { return scaleTo(1, 2); }, scale, {{0.5, {1.5f, 1.5f}}}, {2, 2}},
        {"scaleTo x and y",
         [](Sprite& s) { s.setScale(0.1f); },
         [] { return scaleTo(1, 0.7f, 3); },
         scale,
         {{0.5, {0.4f, 1.55f}}},
         {0.7f, 3}},
        {"fadeIn",
         [](Sprite& s) { s.setOpacity(0); },
         [] { return fadeIn(1); },
         opacity,
         {{0.5, {128, 0}}},
         {255, 0}},
        {"fadeOut", [](Sprite&) {}, [] { return fadeOut(1); }, opacity, {{0.5, {128, 0}}}, {0, 0}},
        {"fadeTo from current",
         [](Sprite& s) { s.setOpacity(200); },
         [] { return fadeTo(2, 100); },
         opacity,
         {{1, {150, 0}}},
         {100, 0}},
        {"tintTo",
         [](Sprite&) {},
         [] {
             // From white, half a second takes red to 127.5 and blue to 227.5, which round up to
             // 128 and 228.
             return tintTo(1, {0, 100, 200});
         },
         redBlue,
         {{0.5, {128, 228}}},
         {0, 200}},
        {"show", [](Sprite& s) { s.setVisible(false); }, [] { return show(); }, visible, {}, {1, 0}},
        {"hide", [](Sprite&) {}, [] { return hide(); }, visible, {}, {0, 0}},
        {"toggleVisibility", [](Sprite&) {}, [] { return toggleVisibility(); }, visible, {}, {0, 0}},
        {"easeOut rate 0.5",
         [](Sprite&) {},
         [] {
             // A rate of 0.5 turns progress t into t to the power of 1 / 0.5, so halfway in time
             // is a quarter of the path.
             return easeOut(moveBy(1, {100, 0}), 0.5f);
         },
         position,
         {{0.5, {25, 0}}},
         {100, 0}},
        {"backOut overshoots",
         [](Sprite& s) { s.setScale(0); },
         [] { return backOut(scaleTo(1, 1)); },
         scale,
         {{0.5, {1.087698f, 1.087698f}}},
         {1, 1}},
        {"bounceOut",
         [](Sprite& s) {
             at(s, {0, 1024});
         },
         [] {
             // Half the duration gives a bounce value of 0.765625, so the sprite has dropped 784
             // of 1024 and stands at 240.
             return bounceOut(moveBy(1.5, {0, -1024}));
         },
         position,
         {{0.75, {0, 1024 - 1024 * 0.765625f}}},
         {0, 0}},
        {"sineInOut",
         [](Sprite&) {},
         [] { return sineInOut(rotateBy(1, 90)); },
         rotation,
         {{0.25, {90 * 0.146447f, 0}}},
         {90, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto sprite = Sprite::createEmpty();
        row.before(*sprite);
        ActionPtr action = row.make();
        // The action gets a raw pointer; the sprite outlives its use, as both last for one pass of
        // the loop.
        action->start(sprite.get());
        double now = 0;
        for (const auto& [time, value] : row.samples) {
            // step takes the time since the last call, not an absolute time. A first sample at 0
            // therefore steps by zero and checks the starting value.
            action->step(time - now);
            now = time;
            const Vec2 got = row.probe(*sprite);
            EXPECT_NEAR(got.x, value.x, 1e-3) << "at " << time;
            EXPECT_NEAR(got.y, value.y, 1e-3) << "at " << time;
        }
        // Overshoot the end in one step: the action must clamp to its end value.
        const double rest = action->step(action->duration() - now + 0.25);
        EXPECT_TRUE(action->isDone());
        // The unused time is handed back, which lets a sequence give it to the next action. An
        // instant action has no duration and returns the full 0.25.
        EXPECT_NEAR(rest, 0.25, 1e-9);
        // Compared exactly, unlike the samples: a finished action must leave its end value without
        // rounding residue.
        EXPECT_EQ(row.probe(*sprite), row.end);
    }
}

TEST(ActionValues, AbsoluteActionTakesItsStartWhenItStarts) {
    auto sprite = Sprite::createEmpty();
    ActionPtr s = seq({delay(1), moveTo(1, {100, 0})});
    s->start(sprite.get());
    s->step(0.5);
    sprite->setPosition(50, 0);  // moved by someone else before the move starts
    s->step(1.0);
    // The second step spends 0.5 s on the rest of the delay and 0.5 s on the move. Halfway from 50
    // to 100 is 75; a start value read too early, at 0, would give 50.
    EXPECT_NEAR(sprite->getPosition().x, 75, 1e-4);
}

TEST(ActionValues, FlipXSetsRatherThanToggles) {
    auto sprite = Sprite::createEmpty();
    // The repeated values tell setting from toggling, as a toggle would flip back on the second
    // true.
    for (bool flip : {true, true, false, false, true}) {
        ActionPtr a = flipX(flip);
        a->start(sprite.get());
        a->step(0);
        EXPECT_EQ(sprite->isFlippedX(), flip);
    }
}

TEST(ActionValues, ProgressToFillsTheBarFromItsCurrentValue) {
    // Four bytes for each pixel of a 200 by 20 image.
    auto tex = std::make_shared<Texture>(200, 20, std::vector<std::uint8_t>(200 * 20 * 4));
    auto bar = ProgressTimer::create(Sprite::createWithTexture(tex));
    bar->setPercentage(20);
    ActionPtr a = progressTo(1.28, 100);
    a->start(bar.get());
    a->step(0.64);
    // Half of 1.28 s covers half of the way from 20 to 100, so 60.
    EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
    a->step(1);
    EXPECT_EQ(bar->getPercentage(), 100);

    // Left-to-right bar: the shown part grows from the left edge.
    bar->setPercentage(50);
    // Half of the 200 wide texture is shown. A percentage above 100 is clamped below, so the
    // rectangle never grows past the image.
    EXPECT_EQ(bar->barRect(), (Rect{0, 0, 100, 20}));
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(bar->barRect(), (Rect{0, 0, 200, 20}));
}

// Makes the frame for cell i in a row of cells 10 wide, with a name such as "f2" for the test to
// compare.
SpriteFrame frame(const TexturePtr& tex, int i) {
    return {tex, {static_cast<float>(i) * 10, 0, 10, 10}, "f" + std::to_string(i)};
}

TEST(ActionValues, FrameAnimationShowsFrameIFromIDelayOn) {
    auto tex = std::make_shared<Texture>(40, 10, std::vector<std::uint8_t>(40 * 10 * 4));
    std::vector<SpriteFrame> list{frame(tex, 0), frame(tex, 1), frame(tex, 2), frame(tex, 3)};
    std::vector<SpriteFrame> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(frame(tex, i));
    struct Case {
        const char* name;
        ActionPtr action;
        // frame number (1/60 s each) -> expected frame name
        std::vector<std::pair<int, const char*>> expect;
    };
    // At 0.1 s a picture lasts 6 steps, so f1 is due at step 6 and not at 5. A round of four takes
    // 24 steps, after which the repeating case is back at f0. At 0.05 s a picture lasts 3 steps,
    // so f7 is due at step 21.
    const Case cases[] = {
        {"once, keeps the last",
         frames(list, 0.1),
         {{0, "f0"}, {5, "f0"}, {6, "f1"}, {12, "f2"}, {17, "f2"}, {18, "f3"}, {24, "f3"}, {40, "f3"}}},
        {"forever wraps at the round's end",
         forever(frames(list, 0.1)),
         {{23, "f3"}, {24, "f0"}, {29, "f0"}, {30, "f1"}}},
        // 0.7 is not a float: the frame must not show one frame late.
        {"ten frames", frames(ten, 0.05), {{20, "f6"}, {21, "f7"}, {30, "f9"}}},
        {"one frame for a while", frames({frame(tex, 2)}, 0.5), {{0, "f2"}, {40, "f2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::createEmpty();
        c.action->start(sprite.get());
        // A step of zero length puts up the first picture, so the checks at frame 0 hold before
        // any time has passed.
        c.action->step(0);
        int stepped = 0;
        for (const auto& [when, name] : c.expect) {
            // The counter carries on from one expectation to the next, so the frame numbers in a
            // case must not go down.
            for (; stepped < when; ++stepped) c.action->step(1.0 / 60.0);
            EXPECT_EQ(sprite->getFrameName(), name) << "at frame " << when;
        }
    }
}

}  // namespace
}  // namespace kaltest
