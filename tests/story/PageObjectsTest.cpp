#include <algorithm>
#include <map>

#include "PageTest.h"

namespace kaltest {
namespace {

class PageObjectsTest : public PageTest {};

struct ObjectRow {
    int page;
    int index;
    std::vector<std::pair<const char*, double>> sounds;
    double busy;
    std::vector<int> movedRows;  // 1-based rows of the picture table; every other row stays put
};

// Started by a touch: its sounds at their times, busy for its time and
// untouchable meanwhile, only its own pictures moving, and all back at rest.
TEST_F(PageObjectsTest, EachObjectPlaysItsSoundsAndComesBackToRest) {
    const ObjectRow rows[] = {
        {1, 0, {{"sfx/s2Talas.ogg", 0}, {"sfx/s1Kumbang.ogg", 0}, {"sfx/s2Talas.ogg", 1.6}, {"sfx/s2Talas.ogg", 3.2}},
         3.0, {2, 3, 33}},
        {1, 1, {{"sfx/s1RusaMakan.ogg", 0}}, 2.4, {29, 32}},
        {1, 2, {{"sfx/s1KuraNgumpet.ogg", 0}}, 1.4, {}},
        {1, 3, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {5}},
        {1, 4, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {6}},
        {1, 5, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {7}},
        {1, 6, {{"sfx/s1RajaMemanah.ogg", 0}}, 1.4, {47, 48, 49}},
        {1, 7, {{"sfx/s1PengawalPedang.ogg", 0}}, 1.4, {39, 40, 41}},
        {1, 8, {{"sfx/s1PengawalJongkok.ogg", 0}}, 1.4, {44}},
        {1, 9, {}, 1.0, {}},
        {1, 10, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {15, 16}},
        {1, 11, {{"sfx/s1Dandelion.ogg", 0}}, 4.3, {17, 18, 19}},
        {1, 12, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {22, 23}},
        {1, 13, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {8, 9}},
        {1, 14, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {10, 11}},
        {1, 15, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {12}},
        {1, 16, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {13}},
        {1, 17, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {14}},

        {2, 0, {{"sfx/s2Kapal.ogg", 0}, {"sfx/s2Ikan.ogg", 1.0}}, 1.2, {23}},
        {2, 1, {{"sfx/s2Katak.ogg", 0.8}}, 1.04, {26}},
        {2, 2, {{"sfx/s2Capung.ogg", 0}}, 5.8, {30}},
        {2, 3,
         {{"sfx/s2Kapal.ogg", 0}, {"sfx/s2Kapal.ogg", 1.3}, {"sfx/s2Kapal.ogg", 2.6}, {"sfx/s2Kapal.ogg", 4.3},
          {"sfx/s2Kapal.ogg", 5.6}, {"sfx/s2Kapal.ogg", 6.9}},
         8.6, {29}},
        {2, 4, {{"sfx/s2Babi.ogg", 0}, {"sfx/s2Babi.ogg", 4.0}}, 10.5, {2}},
        {2, 5, {{"sfx/s2Surati.ogg", 1.0}}, 4.8, {17, 18, 19, 20, 21}},
        {2, 6, {{"sfx/s2Raja.ogg", 0.7}}, 2.5, {11, 14, 15}},
        {2, 7, {{"sfx/s2Talas.ogg", 0}, {"sfx/s2Talas.ogg", 1.6}, {"sfx/s2Talas.ogg", 3.2}}, 4.8, {8, 9}},
        // The river leaf's own steps add up to 4 s.
        {2, 8, {{"sfx/s2Teratai.ogg", 1.5}, {"sfx/s2Teratai.ogg", 3.5}}, 4.0, {28}},

        // The spider's own steps add up to 3 s.
        {3, 0, {{"sfx/s3Labalaba.ogg", 0}, {"sfx/s3Labalaba.ogg", 1.5}}, 3.0, {31}},
        {3, 1, {{"sfx/s3Trenggiling.ogg", 1.0}}, 4.6, {30}},
        {3, 2, {{"sfx/s3Ular.ogg", 0}}, 1.6, {}},
        {3, 3, {{"sfx/s3BurungPelatuk.ogg", 0.32}, {"sfx/s3BurungPelatuk.ogg", 0.64}, {"sfx/s3BurungPelatuk.ogg", 0.96}},
         0.96, {33}},
        {3, 4, {{"sfx/s2Talas.ogg", 0}}, 5.3, {3, 4, 5, 6, 7, 8, 9}},
        {3, 5, {{"sfx/s3Surati.ogg", 0}}, 2.6, {20, 24}},
        {3, 6, {{"sfx/s3Raja.ogg", 0}}, 1.6, {11, 14}},
    };
    for (const ObjectRow& r : rows) {
        auto* page = openPage(r.page, false, false);
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(pageName(r.page) + " " + page->data().objects[r.index].name);
        frame();
        const auto rest = poses(*page);
        std::vector<bool> seen(rest.size(), false);
        sound->clearCalls();
        const double t0 = since();
        const eng::Vec2 at = centre(page->touchRect[r.index]);
        touch(at);
        EXPECT_FALSE(page->ready[r.index]);

        while (since() < t0 + r.busy - 0.05) {
            frame();
            const auto now = poses(*page);
            for (std::size_t i = 0; i < now.size(); ++i) seen[i] = seen[i] || moved(now[i], rest[i]);
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const bool listed = std::count(r.movedRows.begin(), r.movedRows.end(), static_cast<int>(i) + 1) > 0;
            EXPECT_EQ(seen[i], listed) << "row " << i + 1;
        }
        EXPECT_FALSE(page->ready[r.index]);
        touch(at);  // busy: starts nothing
        until(t0 + r.busy + 0.05);
        EXPECT_TRUE(page->ready[r.index]);

        until(t0 + std::max(5.0, r.busy + 0.5));
        std::multimap<std::string, double> expected;
        for (const auto& [path, t] : r.sounds) expected.emplace(path, t);
        for (const auto& p : effects()) {
            auto range = expected.equal_range(p.path);
            auto it = std::find_if(range.first, range.second,
                                   [&](const auto& e) { return std::abs(p.time - t0 - e.second) <= kTolerance; });
            EXPECT_TRUE(it != range.second) << p.path << " at " << p.time - t0;
            if (it != range.second) expected.erase(it);
        }
        for (const auto& [path, t] : expected) ADD_FAILURE() << "no " << path << " at " << t;
        expectAtRest(*page, rest);
        director().reset();
    }
}

// Each page starts its first object at the opening, each finish the next,
// and the timeline's end turns the page forward.
TEST_F(PageObjectsTest, AutomaticModeCyclesUntilThePageTurns) {
    struct Row {
        int page;
        std::vector<double> starts;  // of the objects the cycle reaches, in cycle order
        double turn;
        const char* incoming;
    };
    const Row rows[] = {
        {1, {0, 3.0, 5.4, 6.8, 7.8, 8.8, 9.8, 11.2, 12.6, 14.0, 15.0, 19.2, 23.5}, 24.0, "Scene02"},
        {2, {0, 1.2, 2.24, 8.04, 16.64}, 21.8, "Scene03"},
        {3, {0, 3.0, 7.6, 9.2, 10.16, 15.46, 18.06}, 20.7, "Scene04"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(pageName(r.page));
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        auto* page = openPage(r.page, true);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->voiceToggle->isVisible());
        const std::size_t n = page->ready.size();
        std::vector<double> started(n, -1);
        while (changes.empty() && since() < 30) {
            for (std::size_t i = 0; i < n; ++i) {
                if (!page->ready[i] && started[i] < 0) started[i] = since();
            }
            frame();
        }
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(page->data().objects[i].name);
            if (i < r.starts.size()) {
                EXPECT_NEAR(started[i], r.starts[i], kTolerance);
            } else {
                EXPECT_LT(started[i], 0);
            }
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_NEAR(changes[0].time - start, r.turn, kTolerance);
        EXPECT_EQ(changes[0].incoming, r.incoming);
        EXPECT_EQ(changes[0].kind, eng::TransitionKind::PageTurn);
        EXPECT_FALSE(changes[0].backward);
        EXPECT_TRUE(changes[0].depthTest);
        EXPECT_TRUE(CustomVar::playVoice);
        changes.clear();
    }
}

// Points at the edges of the pages' rectangles and between them.
TEST_F(PageObjectsTest, TouchesStartTheObjectUnderThem) {
    struct Row {
        const char* name;
        int page;
        eng::Vec2 point;
        int started;  // -1: none
    };
    const Row rows[] = {
        {"taro leaves reach past the left edge", 2, {0, 400}, 7},
        {"inside the snake's picture", 3, {700, 400}, 2},
        {"below every rectangle", 3, {640, 50}, -1},
        {"the woodpecker's top edge", 3, {500, 636}, 3},
        {"between the woodpecker and the tree", 3, {500, 637}, -1},
        {"between the woodpecker and the tree, higher", 3, {500, 638}, -1},
        {"the tree's bottom edge", 3, {500, 639}, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        auto* page = openPage(r.page, false, false);
        ASSERT_NE(page, nullptr);
        frame();
        touch(r.point);
        for (std::size_t i = 0; i < page->ready.size(); ++i) {
            EXPECT_EQ(page->ready[i], static_cast<int>(i) != r.started) << page->data().objects[i].name;
        }
    }
}

}  // namespace
}  // namespace kaltest
