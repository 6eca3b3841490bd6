/*
 * Checks what the story pages have in common: layout, picture placement, touch dispatch, leaving,
 * sheet loops and the automatic cycle. Some tests run over every entry of pageCases() or over
 * chosen real pages, others use the small TestPage and CycleTestPage. A test opens a page, moves
 * time on with frame() and until(), sends touches, presses or keys, and then reads the page, the
 * recorded sounds, the log or the recorded scene changes. Tests that walk a table reset the
 * director before opening the next page, so that no row inherits state from the one before.
 */
#include <cmath>

#include "PageCases.h"
#include "StoryTest.h"
#include "TestPage.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "story/Scene01.h"
#include "story/Scene02.h"
#include "story/Scene03.h"
#include "story/Scene06.h"
#include "story/Scene07.h"
#include "story/Scene08.h"
#include "story/Scene09.h"

namespace kaltest {
namespace {

class StoryFrameTest : public StoryTest {};

void expectAt(const eng::Node::Ptr& node, eng::Vec2 p) {
    EXPECT_FLOAT_EQ(node->getPosition().x, p.x);
    EXPECT_FLOAT_EQ(node->getPosition().y, p.y);
}

TEST_F(StoryFrameTest, LayoutFollowsTheTextSwitchFlag) {
    struct Row {
        bool shown;
        float panelY;
        float lineY[4];
        float switchY;
        unsigned textIndex;
    };
    // Hiding the text lifts the panel and all four lines by the same 129 points (704 to 833, 747
    // to 876), but the switches by only 120 (590 to 710). Lines stay 26 apart in both layouts.
    const Row rows[] = {{true, 704, {747, 721, 695, 669}, 590, 1},
                        {false, 833, {876, 850, 824, 798}, 710, 0}};
    for (const PageCase& c : pageCases()) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(c.name) + (r.shown ? ", shown" : ", hidden"));
            director().reset();
            auto* page = openWith<StoryPage>(c.factory, false, true, r.shown);
            ASSERT_NE(page, nullptr);
            expectAt(page->narrationPanel, {558, r.panelY});
            for (int k = 0; k < 4; ++k) {
                expectAt(page->narrationLines[k], {558, r.lineY[k]});
                // A three-line page still has its fourth label, empty.
                EXPECT_EQ(page->narrationLines[k]->getString().empty(), k >= c.data->lines)
                    << "line " << k + 1;
            }
            expectAt(page->voiceToggle, {870, r.switchY});
            expectAt(page->narrationToggle, {970, r.switchY});
            EXPECT_EQ(page->narrationToggle->getSelectedIndex(), r.textIndex);
            // The voice switch must not follow the text flag, so its index is the same in both
            // rows.
            EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 0u);
            expectAt(page->homeButton, {47, 710});
            expectAt(page->prevButton, {50, 45});
            expectAt(page->nextButton, {974, 45});
            EXPECT_EQ(page->buttonMenu->getLocalZOrder(), 1);
            EXPECT_EQ(page->getTag(), 1);
            EXPECT_EQ(page->narrationLines[0]->getFontConfig().fontFilePath, "fonts/Arial.ttf");
            EXPECT_EQ(page->narrationLines[0]->getFontConfig().fontSize, 20);
            EXPECT_EQ(page->narrationLines[0]->getColor(), (eng::Color3B{0, 0, 0}));
        }
    }
}

// A plain anchor puts the anchor point at the table's place; an anchor that
// keeps its picture leaves the picture centred there.
TEST_F(StoryFrameTest, PicturesStandWhereTheirTablesPutThem) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        director().reset();
        auto* page = openWith<StoryPage>(c.factory, false, false);
        ASSERT_NE(page, nullptr);
        for (std::size_t i = 0; i < page->pictures.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const PagePicture& part = c.data->pictures[i];
            const auto& p = page->pictures[i];
            EXPECT_EQ(p->getAnchorPoint(), part.anchor);
            EXPECT_EQ(p->getOpacity(), part.opacity);
            EXPECT_EQ(p->getParent(), page);
            // Moving the anchor while the picture stays put shifts the node's own position: with
            // an anchor of 0.9 it lies 0.4 of the size away from the table's place. The centre of
            // the bounding box is therefore compared instead.
            if (part.keepsPicture) {
                const eng::Rect box = p->getBoundingBox();
                EXPECT_NEAR(box.x + box.w / 2, part.position.x, 1e-3);
                EXPECT_NEAR(box.y + box.h / 2, part.position.y, 1e-3);
            } else {
                expectAt(p, part.position);
            }
        }
    }
}

TEST_F(StoryFrameTest, TouchRoad) {
    struct Row {
        const char* name;
        bool autoPlay;
        std::vector<int> busy;  // started by a first touch at (120, 120) / the C centre
        eng::Vec2 point;
        bool taken;
        std::vector<int> started;  // by the touch under test
    };
    // Objects 0 and 1 overlap around (175, 175), and their outer corners at (100, 100) and (250,
    // 250) test that edges belong to the rectangles. A miss is still taken in manual mode; only
    // automatic mode lets the touch through.
    const Row rows[] = {
        {"automatic mode refuses", true, {}, {120, 120}, false, {}},
        {"a miss is taken", false, {}, {900, 600}, true, {}},
        {"bottom-left edge counts", false, {}, {100, 100}, true, {0}},
        {"top-right edge counts", false, {}, {250, 250}, true, {1}},
        {"the lower index wins an overlap", false, {}, {175, 175}, true, {0}},
        {"a busy object is skipped to a later rectangle", false, {0}, {175, 175}, true, {1}},
        {"all hit objects busy: taken, nothing starts", false, {0, 1}, {175, 175}, true, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        auto* page = openWith<TestPage>(&TestPage::scene, r.autoPlay);
        ASSERT_NE(page, nullptr);
        frame();
        // Busy objects are started directly, without a touch, so object 1 can be made busy even
        // where object 0 would win.
        for (int i : r.busy) page->playObject(i);
        // Forget the starts made while preparing the row, so that only those caused by the touch
        // are compared.
        page->started.clear();

        // Below the page in the graph: it sees only the touches the page refuses.
        auto under = eng::Node::create<eng::Node>();
        page->getParent()->addChild(under, -1);
        bool refused = false;
        auto probe = eng::TouchListener::create();
        // The assignment is also the return value: the probe notes the touch and claims it in one
        // step.
        probe->onTouchBegan = [&](const eng::Touch&) { return refused = true; };
        director().getEventDispatcher().addTouchListener(probe, under);
        touch(r.point);
        const bool taken = !refused;
        EXPECT_EQ(taken, r.taken);
        EXPECT_EQ(page->started, r.started);
    }
}

TEST_F(StoryFrameTest, ObjectIsIdleAgainAtItsFinish) {
    auto* page = openWith<TestPage>(&TestPage::scene);
    frame();
    touch({620, 120});
    EXPECT_FALSE(page->ready[2]);
    until(0.98);
    EXPECT_FALSE(page->ready[2]);
    until(1.04);
    EXPECT_TRUE(page->ready[2]);
}

// A picture without a texture still gets its node, so the indexes in pictures go on matching the
// rows of the table.
TEST_F(StoryFrameTest, MissingPicturesBecomeEmptyNodes) {
    auto* page = openWith<TestPage>(&TestPage::scene);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(logged("HILANG"));
    EXPECT_EQ(page->pictures[1]->getTexture(), nullptr);
    EXPECT_EQ(page->pictures[1]->getParent(), page);
    EXPECT_EQ(page->pictures[2]->getTexture(), nullptr);
    EXPECT_EQ(page->pictures[2]->getContentSize(), (eng::Size{40, 40}));
    // The sheet's object still runs its full time.
    frame();
    touch({620, 120});
    until(1.1);
    EXPECT_TRUE(page->ready[2]);
    // Frames are 40 wide, so x 40 is the second frame: the sheet's animation has run even though
    // there is no texture to show.
    EXPECT_EQ(page->pictures[2]->getTextureRect().x, 40);
}

// Each way off a page is followed from the press to the scene change. The click sounds at once,
// the button swells for half a second, and only then does the page stop its sounds and hand over.
TEST_F(StoryFrameTest, LeavingStep) {
    struct Row {
        const char* name;
        eng::Scene::Ptr (*page)();
        int button;  // 0 Home, 1 Prev, 2 Next, 3 the back key
        const char* incoming;
        eng::TransitionKind kind;
        bool backward;
        bool depthTest;
    };
    // Page one has no page before it, so its Prev behaves like Home and fades to the menu. Page
    // turns need the depth test on and fades need it off.
    const Row rows[] = {
        {"Home", &Scene01::scene, 0, "SceneMenu", eng::TransitionKind::Fade, false, false},
        {"Prev on page one", &Scene01::scene, 1, "SceneMenu", eng::TransitionKind::Fade, false, false},
        {"Next", &Scene01::scene, 2, "Scene02", eng::TransitionKind::PageTurn, false, true},
        {"back key", &Scene01::scene, 3, "SceneMenu", eng::TransitionKind::Fade, false, false},
        {"Prev on page two", &Scene02::scene, 1, "Scene01", eng::TransitionKind::PageTurn, true, true},
        {"Next on page two", &Scene02::scene, 2, "Scene03", eng::TransitionKind::PageTurn, false, true},
        {"Prev on page three", &Scene03::scene, 1, "Scene02", eng::TransitionKind::PageTurn, true, true},
        {"Next on page three", &Scene03::scene, 2, "Scene04", eng::TransitionKind::PageTurn, false, true},
        {"Next on page six", &Scene06::scene, 2, "Scene07", eng::TransitionKind::PageTurn, false, true},
        {"Prev on page seven", &Scene07::scene, 1, "Scene06", eng::TransitionKind::PageTurn, true, true},
        {"Next on page seven", &Scene07::scene, 2, "Scene08", eng::TransitionKind::PageTurn, false, true},
        {"Prev on page eight", &Scene08::scene, 1, "Scene07", eng::TransitionKind::PageTurn, true, true},
        {"Next on page eight", &Scene08::scene, 2, "Scene09", eng::TransitionKind::PageTurn, false, true},
        {"Prev on page nine", &Scene09::scene, 1, "Scene08", eng::TransitionKind::PageTurn, true, true},
        {"Next on page nine", &Scene09::scene, 2, "Scene10", eng::TransitionKind::PageTurn, false, true},
    };
    for (int n : {1, 3, 4, 6, 7, 8, 9, 10}) {
        // n is captured by value because the factory runs long after this loop has ended. The page
        // under test is opened through its own factory, so these links only decide where it leads.
        StoryLinks::page(n) = [n] { return StandIn::scene(StoryLinks::target(n)); };
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        // Registered after each reset. The checks count entries in changes, so one scene change
        // must be recorded exactly once.
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        // Start from the opposite of the expected value; otherwise a page that never touches the
        // setting could pass.
        director().setDepthTest(!r.depthTest);
        auto* page = openWith<StoryPage>(r.page);
        ASSERT_NE(page, nullptr);
        until(1.0);
        // Indexed by Row::button. The back key has no button of its own and bounces Home, hence
        // the repeated last entry.
        const eng::Node::Ptr buttons[] = {page->homeButton, page->prevButton, page->nextButton,
                                          page->homeButton};
        const eng::Node::Ptr& bouncing = buttons[r.button];
        if (r.button == 3) {
            director().getEventDispatcher().keyReleased(eng::KeyListener::kBackKey);
        } else {
            press(bouncing);
        }
        EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 1u);
        // The press came at 1.0, so this is 0.15 s into the bounce, near its largest scale. The
        // samples at 1.48 and 1.52 then enclose the leaving step at 1.5.
        until(1.15);
        EXPECT_NEAR(bouncing->getScale(), 1.3f, 0.03f);
        until(1.48);
        EXPECT_TRUE(changes.empty());
        until(1.52);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, r.incoming);
        EXPECT_TRUE(changes[0].withTransition);
        EXPECT_EQ(changes[0].kind, r.kind);
        EXPECT_EQ(changes[0].backward, r.backward);
        EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
        EXPECT_EQ(changes[0].depthTest, r.depthTest);
        EXPECT_FALSE(sound->isBackgroundMusicPlaying());
        // The line being read and the click stopped with it, and the page's own timeline.
        EXPECT_EQ(sound->activeEffects(), 0);
        EXPECT_EQ(page->getNumberOfRunningActions(), 0);
    }
}

// The target is looked up before anything stops; its factory runs after the
// effects, the music and the timeline have stopped, so the next page starts
// its own track.
TEST_F(StoryFrameTest, TheNextSceneIsBuiltAfterThePageStopped) {
    // The defaults for music and effectStops are the failing values, so the test cannot pass if
    // the factory is never called.
    struct Seen {
        bool music = true;
        std::size_t effectStops = 0;
        int actions = 0;
    } seen;
    StoryPage* page = nullptr;
    // page is captured by reference and is still null here. That works because the factory runs
    // only when Next leaves, after open() has filled it in.
    StoryLinks::page(2) = [&] {
        seen = {sound->isBackgroundMusicPlaying(), sound->callsNamed("stopAllEffects").size(),
                page->getNumberOfRunningActions()};
        return StandIn::scene("Scene02");
    };
    page = open();
    until(1.0);
    // Without this check, silence inside the factory would prove nothing.
    ASSERT_TRUE(sound->isBackgroundMusicPlaying());
    press(page->nextButton);
    until(1.52);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(seen.music);
    EXPECT_EQ(seen.effectStops, 1u);
    EXPECT_EQ(seen.actions, 0);
}

// The page reacts to the release of the back key alone: another key's release and the back key's
// press must neither click nor leave.
TEST_F(StoryFrameTest, OtherKeysDoNothing) {
    open();
    frame();
    director().getEventDispatcher().keyReleased(5);
    director().getEventDispatcher().keyPressed(eng::KeyListener::kBackKey);
    until(2.0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(timesOf("sfx/touch.ogg").empty());
}

// The press comes one frame after opening and the bounce lasts half a second, so the change has
// happened by 0.6.
TEST_F(StoryFrameTest, PageTurnsBackwardToItsPreviousPage) {
    StoryLinks::page(1) = [] { return StandIn::scene("Scene01"); };
    auto* page = openWith<TestPage>(&TestPage::scene);
    frame();
    press(page->prevButton);
    until(0.6);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "Scene01");
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::PageTurn);
    EXPECT_TRUE(changes[0].backward);
    EXPECT_TRUE(changes[0].depthTest);
}

// Every leaving press plays the click, sets the target and bounces; the first
// leaving step to come leaves by the target it finds, and the page's one
// transition is never followed by a second.
TEST_F(StoryFrameTest, ThePageLeavesOnceByTheLatestTarget) {
    // kLeaveNow calls the leaving step directly, without a press, so it adds no click and no
    // bounce.
    enum Step { kNone, kHome, kNext, kBack, kLeaveNow };
    struct Row {
        const char* name;
        bool autoPlay;
        Step first;
        double firstAt;
        Step second;
        double secondAt;
        const char* incoming;
        double leavesAt;
        std::size_t clicks;
    };
    // In the first row Next at 1.0 would leave at 1.5 and Home at 1.2 replaces the target, so the
    // page goes to the menu at 1.5, not at 1.7. In the fourth, Home at 23.8 would leave at 24.3,
    // but the timeline ends at 24.0 and goes to Scene02.
    const Row rows[] = {
        {"a second press during the bounce sets the target", false, kNext, 1.0, kHome, 1.2, "SceneMenu", 1.5,
         2},
        {"the back key during a bounce", false, kNext, 1.0, kBack, 1.2, "SceneMenu", 1.5, 2},
        {"a press during the bounce of the same button", false, kNext, 1.0, kNext, 1.2, "Scene02", 1.5, 2},
        {"the timeline's end leaves during a bouncing press", true, kHome, 23.8, kNone, 0, "Scene02", 24.0,
         1},
        {"the bounce's end after an earlier leaving step", false, kNext, 1.0, kLeaveNow, 1.2, "Scene02", 1.2,
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        auto* page = open(r.autoPlay);
        // Holds the page beyond its transition, since the raw pointer alone would not keep it
        // alive while time runs on to 26.0.
        const auto keep = page->shared_from_this();
        auto act = [&](Step s) {
            if (s == kHome) press(page->homeButton);
            if (s == kNext) press(page->nextButton);
            if (s == kBack) director().getEventDispatcher().keyReleased(eng::KeyListener::kBackKey);
            if (s == kLeaveNow) page->afterClosing();
        };
        until(r.firstAt);
        act(r.first);
        until(r.secondAt);
        act(r.second);
        // Both of these bounce Home, even while Next is still bouncing from the first press.
        if (r.second == kHome || r.second == kBack) {
            until(r.secondAt + 0.15);
            EXPECT_NEAR(page->homeButton->getScale(), 1.3f, 0.03f);
        }
        // Well past the last bounce (24.3) and the timeline's end (24.0), so a second transition
        // from either would have been recorded.
        until(26.0);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, r.incoming);
        EXPECT_NEAR(changes[0].time - start, r.leavesAt, kTolerance);
        EXPECT_EQ(timesOf("sfx/touch.ogg").size(), r.clicks);
    }
}

// The last page's Next fades to the ending scene without the depth test; with
// no ending scene yet it logs, and the page stays and can be left again.
TEST_F(StoryFrameTest, NextOnTheLastPageFadesToTheEndingScene) {
    auto* page = openWith<TestPage>(&TestPage::scene);
    frame();
    press(page->nextButton);
    until(1.0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(logged("no scene to go to"));

    // The link is set while the page is already open. The second press finds it, which shows that
    // the target is looked up at each attempt to leave and not fixed at opening.
    StoryLinks::ending() = [] { return StandIn::scene("SceneTamat"); };
    // Switched on first, so that finding it off later is the fade's doing.
    director().setDepthTest(true);
    press(page->nextButton);
    until(1.6);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "SceneTamat");
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::Fade);
    EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
    EXPECT_FALSE(changes[0].depthTest);
}

// A loop of a grid sheet: frames cut row by row from the top-left, each part
// running its own copy from the frame it was made from.
TEST_F(StoryFrameTest, PartsLoopTheirSheetsFrames) {
    auto* page = openWith<TestPage>(&TestPage::scene);
    const auto& first = page->pictures[3];
    const auto& second = page->pictures[4];
    EXPECT_EQ(first->getTextureRect(), (eng::Rect{0, 0, 24, 28}));
    EXPECT_EQ(second->getTextureRect(), (eng::Rect{24, 28, 24, 28}));
    // A frame lasts 0.2 s and each sample falls in the middle of one. The loop opens with frame 1
    // and comes back to frame 0 at 0.7, giving a round of 0.8 s.
    const std::pair<double, eng::Vec2> shown[] = {
        {0.1, {24, 0}}, {0.3, {0, 28}}, {0.5, {24, 28}}, {0.7, {0, 0}}, {0.9, {24, 0}}};
    for (const auto& [at, origin] : shown) {
        until(at);
        EXPECT_EQ(first->getTextureRect(), (eng::Rect{origin.x, origin.y, 24, 28})) << at;
        // The second part was made from frame 3, yet matches the first from 0.1 s on: its starting
        // frame shows only until the loop's first step.
        EXPECT_EQ(second->getTextureRect(), first->getTextureRect()) << at;
    }
    // A frame change keeps what else the part shows.
    EXPECT_EQ(second->getOpacity(), 0);
    EXPECT_EQ(first->getOpacity(), 255);
}

// A missing sheet is logged once, however often its frames are cut again, and
// its object keeps its time.
TEST_F(StoryFrameTest, AMissingSheetIsLoggedOnce) {
    auto* page = openWith<TestPage>(&TestPage::scene);
    frame();
    for (int k = 0; k < 3; ++k) {
        touch({620, 120});
        // Slightly longer than the object's run, so the next touch finds it idle and really starts
        // it again.
        until(since() + 1.05);
        EXPECT_TRUE(page->ready[2]);
    }
    int lines = 0;
    // Each log line that names the sheet adds one.
    for (const auto& l : logLines) lines += l.find("NoSheet.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(StoryFrameTest, TheAutomaticCycleIsThePagesOwn) {
    auto* page = openWith<CycleTestPage>(&CycleTestPage::scene, true);
    while (since() < 4.5) frame();
    // The cycle is 2, 1 and repeats: each finish starts the next object, and object 0 is never
    // reached.
    EXPECT_EQ(page->started, (std::vector<int>{2, 1, 2, 1, 2}));
    // An object outside the cycle leads back to the cycle's start.
    page->started.clear();
    // Called directly, because object 0 does not come up in the cycle by itself.
    page->finish(0);
    EXPECT_EQ(page->started, (std::vector<int>{2}));
}

}  // namespace
}  // namespace kaltest
