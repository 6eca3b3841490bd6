/*
 * Exercises the steps that Screen offers to its scenes through Probe, a minimal subclass: building
 * by factory, reporting the name, the back key, the button bounce and leaving for another scene.
 * Probe's static settings are read while a probe is being built, so a test sets them before it
 * calls a factory or run(). The fixture installs a small scene catalogue for leaveTo() to look
 * targets up in, and puts the settings back after each test.
 */
#include <string>

#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "frame/SceneCatalogue.h"
#include "frame/Screen.h"
#include "support/ProgramTest.h"

namespace kaltest {
namespace {

// A bare screen on the base, with the base's protected steps opened up.
class Probe : public Screen {
public:
    // These are static because the factories take no arguments and build the probe themselves,
    // leaving a test no instance to configure beforehand.
    static inline bool failing = false;
    static inline std::string name;
    static inline BackKeyOn keyOn = BackKeyOn::Release;

    // The base is initialised first even when the probe is meant to fail, and keys are listened
    // for only once init() is certain to succeed.
    bool init() override {
        if (!Screen::init() || failing) return false;
        listenForKeys(keyOn);
        return true;
    }
    // This name is the prefix of the log lines that LeavesOnce expects, such as "Probe: no scene
    // to go to (Scene12)".
    std::string typeName() const override { return "Probe"; }
    std::string screenName() const override { return name; }
    void onBackKey() override { ++backs; }

    static eng::Scene::Ptr tagged() { return makeScene<Probe>(); }
    static eng::Scene::Ptr untagged() { return makeSceneUntagged<Probe>(); }
    using Screen::claimLeaving;
    using Screen::hasLeft;
    using Screen::leaveTo;
    using Screen::leaving;

    int backs = 0;
};

eng::Scene::Ptr pageTwo() { return StandIn::scene("Scene02"); }
// Stands for a catalogue entry that exists but yields no scene, which leaveTo() has to tell apart
// from a name that is not listed.
eng::Scene::Ptr failingMenu() { return nullptr; }

// Where a probe can go: a scene, and one whose factory fails; any other name
// has no scene.
constexpr SceneCatalogue::Row kRows[] = {
    {"Scene02", &pageTwo, {}},
    {"SceneMenu", &failingMenu, {}},
};

class ScreenTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A fatal failure in the base's SetUp() only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        SceneCatalogue::install(kRows);
        ASSERT_TRUE(SceneCatalogue::installed());
    }
    // Statics outlive the fixture; without this a failing or named probe would carry over into the
    // next test.
    void TearDown() override {
        Probe::failing = false;
        Probe::name.clear();
        Probe::keyOn = Probe::BackKeyOn::Release;
        ProgramTest::TearDown();
    }
    // Makes the factory's scene the running one and returns the probe, its first child. The
    // recorded changes are cleared after the start, so tests count only what happens later. The
    // pointer does not own the probe: it must not be used once the scene is gone.
    Probe* run(eng::Scene::Ptr (*factory)() = &Probe::tagged) {
        auto scene = factory();
        director().runWithScene(scene);
        changes.clear();
        start = now();
        return dynamic_cast<Probe*>(scene->getChildren().at(0).get());
    }
};

TEST_F(ScreenTest, FactoriesTagAndFailAsTheScreenAsks) {
    struct Row {
        const char* name;
        eng::Scene::Ptr (*factory)();
        bool failing;
        bool scene;
        int children;
        int tag;
    };
    // A failed init() costs the tagged factory its whole scene, while the untagged one still
    // returns a scene, only without children.
    const Row rows[] = {
        {"tagged", &Probe::tagged, false, true, 1, 1},
        {"tagged, failing: no scene", &Probe::tagged, true, false, 0, 0},
        {"untagged", &Probe::untagged, false, true, 1, eng::Node::kInvalidTag},
        {"untagged, failing: the scene without it", &Probe::untagged, true, true, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Probe::failing = r.failing;
        const auto scene = r.factory();
        ASSERT_EQ(scene != nullptr, r.scene);
        if (!scene) continue;
        ASSERT_EQ(static_cast<int>(scene->getChildren().size()), r.children);
        // Rows that expect no child skip the tag check, which would otherwise index an empty list.
        if (r.children) {
            EXPECT_EQ(scene->getChildren()[0]->getTag(), r.tag);
        }
    }
}

TEST_F(ScreenTest, ScreenNameGoesToAnalyticsOnlyWhenItHasOne) {
    Probe::name = "SceneProbe";
    Probe::tagged();
    EXPECT_TRUE(logged("screen: SceneProbe"));
    // Cleared so that the line from the named probe cannot be found by the check on the unnamed
    // one.
    logLines.clear();
    Probe::name.clear();
    Probe::tagged();
    EXPECT_FALSE(logged("screen:"));
}

TEST_F(ScreenTest, BackKeyActsOnTheChosenEdgeOnly) {
    struct Row {
        Probe::BackKeyOn on;
        int afterPress;
        int afterRelease;
    };
    const Row rows[] = {{Probe::BackKeyOn::Release, 0, 1}, {Probe::BackKeyOn::Press, 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.on == Probe::BackKeyOn::Press ? "on press" : "on release");
        director().reset();
        // Has to be set before run(), since init() reads it when it registers for keys.
        Probe::keyOn = r.on;
        auto* probe = run();
        auto& events = director().getEventDispatcher();
        // Some other key goes through both edges first and must not count as the back key.
        events.keyPressed(5);
        events.keyReleased(5);
        EXPECT_EQ(probe->backs, 0);
        events.keyPressed(eng::KeyListener::kBackKey);
        EXPECT_EQ(probe->backs, r.afterPress);
        events.keyReleased(eng::KeyListener::kBackKey);
        EXPECT_EQ(probe->backs, r.afterRelease);
    }
}

TEST_F(ScreenTest, PressBounceScalesWithTheClickThenActsAtItsEnd) {
    auto* probe = run();
    auto button = eng::Node::create<eng::Node>();
    probe->addChild(button, 1);
    int acted = 0;
    // Starts the bounce and plays the touch sound once, at the press itself and not when the
    // action runs.
    Screen::press(button, [&] { ++acted; });
    EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 1u);
    // Pairs of time and expected scale near the turning points of the bounce: it grows to 1.3,
    // shrinks to 0.5, returns to 1.0 and dips to 0.7 before it ends at exactly 1.0. The callback
    // is due at about 0.5 s, so it is checked at 0.48 and at 0.52.
    const std::pair<double, float> samples[] = {{0.15, 1.3f}, {0.25, 0.5f}, {0.35, 1.0f}, {0.425, 0.7f}};
    for (const auto& [t, scale] : samples) {
        until(t);
        EXPECT_NEAR(button->getScale(), scale, 0.07f) << t;  // within a frame of the turn
    }
    until(0.48);
    EXPECT_EQ(acted, 0);
    until(0.52);
    EXPECT_EQ(acted, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

// A scene with steps of its own keeps them; with no action given nothing is
// added, so a scene that acts elsewhere acts where it says.
TEST_F(ScreenTest, BounceOfItsOwnStepsAndWithoutAnAction) {
    using namespace eng::act;
    auto* probe = run();
    auto own = eng::Node::create<eng::Node>();
    auto plain = eng::Node::create<eng::Node>();
    probe->addChild(own);
    probe->addChild(plain);
    int acted = 0;
    // The two steps of 0.1 s replace the default ones, so the action is due at 0.2 s: not yet at
    // 0.19, done by 0.22. The scale stays at the last step's 0.6, as nothing is added to bring it
    // back to 1.0.
    own->runAction(Screen::bounce({scaleTo(0.1, 0.55f), scaleTo(0.1, 0.6f)}, [&] { ++acted; }));
    plain->runAction(Screen::bounce());
    until(0.1);
    EXPECT_NEAR(own->getScale(), 0.55f, 0.02f);
    until(0.19);
    EXPECT_EQ(acted, 0);
    until(0.22);
    EXPECT_EQ(acted, 1);
    EXPECT_FLOAT_EQ(own->getScale(), 0.6f);
    until(0.6);
    // The default bounce without a callback also runs to its end and leaves no action behind.
    // Neither bounce plays the touch sound; that belongs to press().
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(timesOf("sfx/touch.ogg").empty());
}

// Goes through the four outcomes of leaveTo(). In each row, stops says whether the callback runs,
// changes whether the call reports a scene change, and usableAgain whether the claim on leaving is
// given back so that the screen can try once more.
TEST_F(ScreenTest, LeavesOnce) {
    enum Target { kStandIn, kNoScene, kFailing, kNowhere };
    struct Row {
        const char* name;
        Target target;
        bool stops;
        bool changes;
        const char* log;
        bool usableAgain;
    };
    const Row rows[] = {
        {"a scene to go to", kStandIn, true, true, nullptr, false},
        {"a name without a scene: nothing stops", kNoScene, false, false,
         "Probe: no scene to go to (Scene12)", true},
        {"a factory that fails", kFailing, true, false, "Probe: SceneMenu could not be built", true},
        {"no target: stops and stays", kNowhere, true, false, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        // Registered anew in each row, after the director's reset.
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        logLines.clear();
        auto* probe = run();
        // Indexed by Target, so the order has to match the enum.
        const char* const targets[] = {"Scene02", "Scene12", "SceneMenu", ""};
        int stops = 0;
        // The first claim wins and later ones are turned down while it is held. leaveTo() still
        // goes ahead for the holder of the claim.
        EXPECT_TRUE(probe->claimLeaving());
        EXPECT_FALSE(probe->claimLeaving());
        EXPECT_TRUE(probe->leaving());
        const bool gone = probe->leaveTo(
            targets[r.target], [&] { ++stops; }, Screen::fade(1.0));
        EXPECT_EQ(gone, r.changes);
        EXPECT_EQ(stops, r.stops ? 1 : 0);
        if (r.log) {
            EXPECT_TRUE(logged(r.log)) << r.log;
        }
        EXPECT_EQ(probe->leaving(), !r.usableAgain);
        // A second leaving step changes nothing once the screen has left.
        probe->leaveTo(
            "Scene02", [&] { ++stops; }, Screen::fade(1.0));
        // Where the claim was given back, the second call is a real attempt and may run the
        // callback again, so the count is compared only for screens that stay claimed.
        if (!r.usableAgain) {
            EXPECT_EQ(stops, r.stops ? 1 : 0);
        }
        frame();
        // One change comes either from the first call or, after a missing or failing scene, from
        // the second. The row without a target keeps its claim, so its second call does nothing
        // and the count stays 0.
        EXPECT_EQ(changes.size(), r.changes || r.usableAgain ? 1u : 0u);
    }
}

}  // namespace
}  // namespace kaltest
