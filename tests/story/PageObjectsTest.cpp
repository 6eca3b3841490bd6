/*
 * Plays the objects of the pages in pageCases() in two ways. The first test touches each listed
 * object by hand and follows its ready flag, its pictures and its sounds from the touch back to
 * rest. The second lets the automatic mode run, records when ready flags drop, and checks the
 * order of starts and the scene change at the end. Both measure with since() and depend on the
 * director being reset before each page is opened.
 */
#include <cstdio>
#include <map>

#include "PageCases.h"
#include "StoryTest.h"

namespace kaltest {
namespace {

// Every object of every built page, touched once in the read-by-myself
// mode, and the automatic cycle of every page up to its page turn.
class PageObjectsTest : public StoryTest {};

TEST_F(PageObjectsTest, EachObjectPlaysItsSoundsAndComesBackToRest) {
    for (const PageCase& c : pageCases()) {
        for (const ObjectCase& r : c.objects) {
            SCOPED_TRACE(std::string(c.name) + ", " + c.data->objects[r.index].name);
            director().reset();
            // With the voice off there is no narration timeline, so the effects recorded later
            // come from the touches alone.
            auto* page = openWith<StoryPage>(c.factory, false, false);
            ASSERT_NE(page, nullptr);
            frame();
            const auto rest = poses(*page);
            // Drops what opening the page recorded; the counts below start from the touch.
            sound->clearCalls();
            const eng::Vec2 at = r.point.value_or(centre(page->touchRect[r.index]));
            // A multimap, because one path can be due several times, within a run or over several
            // runs.
            std::multimap<std::string, double> expected;
            double last = since();
            for (int run = 0; run < r.runs; ++run) {
                SCOPED_TRACE("run " + std::to_string(run + 1));
                const double t0 = since();
                for (const auto& [path, t] : r.sounds) expected.emplace(path, t0 + t);
                touch(at);
                if (r.busy <= 0) {
                    // An empty animation: taken, never busy, any number of times.
                    EXPECT_TRUE(page->ready[r.index]);
                    touch(at);
                    EXPECT_TRUE(page->ready[r.index]);
                    // Further runs would show nothing new, as there is no busy time to follow.
                    break;
                }
                EXPECT_FALSE(page->ready[r.index]);

                // One of the rows leaves its rest in the first 0.3 s.
                bool moved = r.movedRows.empty();
                // Half the busy time caps the search for short animations: with busy 0.4 it stops
                // at 0.2 s, while the object is still running. With no rows listed, moved starts
                // true and the search is skipped.
                while (!moved && since() < t0 + std::min(0.3, r.busy / 2)) {
                    frame();
                    const auto mid = poses(*page);
                    for (int row : r.movedRows) {
                        // Rows count from 1, the pose vectors from 0.
                        const auto& p = mid[row - 1];
                        const auto& was = rest[row - 1];
                        moved = moved || p.position != was.position || p.rotation != was.rotation ||
                                p.scale != was.scale || p.opacity != was.opacity || p.frame != was.frame;
                    }
                }
                EXPECT_TRUE(moved);

                // The flag is sampled on both sides of the finish: with busy 1.5 it must be false
                // at 1.45 s and true at 1.55 s.
                until(t0 + r.busy - 0.05);
                EXPECT_FALSE(page->ready[r.index]);
                // If this touch were taken, its sounds would have no match in expected and the
                // count below would be off.
                touch(at);  // busy: starts nothing
                until(t0 + r.busy + 0.05);
                EXPECT_TRUE(page->ready[r.index]);
                last = t0;
            }

            // Waits at least 5 s from the last run's start, or 0.6 s past the finish when that is
            // later (busy 7.2 gives 7.8), so that late sounds and movements are caught too.
            until(last + std::max(5.0, r.busy + 0.6));
            const auto played = effects();
            EXPECT_EQ(played.size(), expected.size());
            for (const auto& p : played) {
                auto [it, end] = expected.equal_range(p.path);
                while (it != end && std::abs(p.time - it->second) > kTolerance) ++it;
                if (it == end) {
                    ADD_FAILURE() << p.path << " at " << p.time;
                } else {
                    // Each expected entry can be matched once only. Together with the equal sizes
                    // this proves that nothing is missing, extra or played at the wrong time.
                    expected.erase(it);
                }
            }
            expectAtRest(poses(*page), rest, c.restless);
        }
    }
}

TEST_F(PageObjectsTest, AutomaticModeCyclesUntilThePageTurns) {
    int wrapped = 0;
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        director().reset();
        // Registered for each page after the reset; the entry it adds to changes is what ends the
        // frame loop below.
        director().addSceneObserver([this](const eng::SceneChange& change) { changes.push_back(change); });
        // The last page fades to the ending scene, the others turn.
        const bool ending = c.nextPage == PageLink::kEnding;
        char name[16];
        std::snprintf(name, sizeof name, "Scene%02d", c.nextPage);
        // The scene put behind the link carries this name, so the incoming name checked later
        // shows which link was followed. Page 3 gives "Scene03".
        const std::string next = ending ? "SceneTamat" : name;
        (ending ? StoryLinks::ending() : StoryLinks::page(c.nextPage)) = [next] {
            return StandIn::scene(next);
        };
        auto* page = openWith<StoryPage>(c.factory, true);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->voiceToggle->isVisible());
        // Off on the way: the automatic mode's leaving step turns it back on.
        CustomVar::playVoice = false;
        const std::size_t n = c.autoStarts.size();
        ASSERT_EQ(page->ready.size(), n);
        std::vector<std::vector<double>> starts(n);
        std::vector<bool> wasReady(n, true);
        // The extra second only stops the loop when no change comes; the checks on changes then
        // fail.
        while (changes.empty() && since() < c.timelineEnd + 1) {
            for (std::size_t i = 0; i < n; ++i) {
                // A start is the frame where ready drops from true to false. Counting every busy
                // frame would list one run many times.
                if (!page->ready[i] && wasReady[i]) starts[i].push_back(since());
                wasReady[i] = page->ready[i];
            }
            frame();
        }
        // The first object from the opening, then each at the previous one's finish.
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(c.data->objects[i].name);
            if (c.autoStarts[i] < 0) {
                EXPECT_TRUE(starts[i].empty());
            } else {
                ASSERT_FALSE(starts[i].empty());
                EXPECT_NEAR(starts[i][0], c.autoStarts[i], kTolerance);
            }
        }
        // Where the page's time allows, the last object's finish starts the first again.
        const auto& cycle = c.data->cycle;
        // A page may give its own order of objects in cycle; when that is empty they run in table
        // order, from 0 to n - 1.
        const std::size_t first = cycle.empty() ? 0 : static_cast<std::size_t>(cycle.front());
        const std::size_t last = cycle.empty() ? n - 1 : static_cast<std::size_t>(cycle.back());
        // objects is indexed by position here, so the case found there must belong to this object
        // or the busy time added below would be another's.
        ASSERT_EQ(c.objects[last].index, static_cast<int>(last));
        const double lastEnds = c.autoStarts[last] + c.objects[last].busy;
        // Only pages with time left after the last object can show the wrap. For example, a last
        // start at 18.0 with busy 1.5 puts the first object's second start at 19.5, provided the
        // timeline ends later than that.
        if (c.autoStarts[last] >= 0 && lastEnds < c.timelineEnd - kTolerance) {
            ++wrapped;
            ASSERT_GE(starts[first].size(), 2u);
            EXPECT_NEAR(starts[first][1], lastEnds, kTolerance);
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_NEAR(changes[0].time - start, c.timelineEnd, kTolerance);
        EXPECT_EQ(changes[0].incoming, next);
        EXPECT_EQ(changes[0].kind, ending ? eng::TransitionKind::Fade : eng::TransitionKind::PageTurn);
        EXPECT_FALSE(changes[0].backward);
        EXPECT_EQ(changes[0].depthTest, !ending);
        EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
        EXPECT_TRUE(CustomVar::playVoice);
        // Takes the replaced links out again before the next page sets its own.
        StoryLinks::reset();
    }
    // Guards the wrap check itself: if no page met the condition above, it would never have run
    // and the test would still pass.
    EXPECT_GE(wrapped, 2) << "pages three and four reach their last object";
}

}  // namespace
}  // namespace kaltest
