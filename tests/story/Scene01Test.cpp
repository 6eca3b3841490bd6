#include <cmath>
#include <map>

#include "StoryTest.h"

namespace kaltest {
namespace {

class Scene01Test : public StoryTest {
protected:
    struct Pose {
        eng::Vec2 position;
        float rotation;
        unsigned char opacity;
        bool flipped;
    };
    std::vector<Pose> poses(const StoryPage& page) const {
        std::vector<Pose> out;
        for (const auto& p : page.pictures) {
            out.push_back({p->getPosition(), p->getRotation(), p->getOpacity(), p->isFlippedX()});
        }
        return out;
    }
    void expectAtRest(const std::vector<Pose>& now, const std::vector<Pose>& before) const {
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_NEAR(now[i].position.x, before[i].position.x, 1e-3);
            EXPECT_NEAR(now[i].position.y, before[i].position.y, 1e-3);
            // A full turn is rest too.
            EXPECT_NEAR(std::remainder(now[i].rotation - before[i].rotation, 360.0f), 0.0f, 1e-3);
            EXPECT_EQ(now[i].opacity, before[i].opacity);
            EXPECT_EQ(now[i].flipped, before[i].flipped);
        }
    }
    static eng::Vec2 centre(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

struct ObjectRow {
    int index;
    std::vector<std::pair<const char*, double>> sounds;
    double busy;
    std::vector<int> movedRows;  // 1-based rows of the picture table
};

TEST_F(Scene01Test, EachObjectPlaysItsSoundsAndComesBackToRest) {
    const ObjectRow rows[] = {
        {0, {{"sfx/s2Talas.ogg", 0}, {"sfx/s1Kumbang.ogg", 0}, {"sfx/s2Talas.ogg", 1.6}, {"sfx/s2Talas.ogg", 3.2}},
         3.0, {2, 3, 33}},
        {1, {{"sfx/s1RusaMakan.ogg", 0}}, 2.4, {29, 32}},
        {2, {{"sfx/s1KuraNgumpet.ogg", 0}}, 1.4, {}},
        {3, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {5}},
        {4, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {6}},
        {5, {{"sfx/s1Bunga.ogg", 0}}, 1.0, {7}},
        {6, {{"sfx/s1RajaMemanah.ogg", 0}}, 1.4, {47, 48, 49}},
        {7, {{"sfx/s1PengawalPedang.ogg", 0}}, 1.4, {39, 40, 41}},
        {8, {{"sfx/s1PengawalJongkok.ogg", 0}}, 1.4, {44}},
        {9, {}, 1.0, {}},
        {10, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {15, 16}},
        {11, {{"sfx/s1Dandelion.ogg", 0}}, 4.3, {17, 18, 19}},
        {12, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {22, 23}},
        {13, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {8, 9}},
        {14, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {10, 11}},
        {15, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {12}},
        {16, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {13}},
        {17, {{"sfx/s1Dandelion.ogg", 0}}, 4.2, {14}},
    };
    for (const ObjectRow& r : rows) {
        SCOPED_TRACE(Scene01::pageData().objects[r.index].name);
        director().reset();
        auto* page = open(false, false);
        frame();
        const auto rest = poses(*page);
        sound->clearCalls();
        const double t0 = since();
        touch(centre(page->touchRect[r.index]));
        EXPECT_FALSE(page->ready[r.index]);

        until(t0 + 0.6);
        bool moved = r.movedRows.empty();
        for (int row : r.movedRows) {
            const auto& p = page->pictures[row - 1];
            const auto& was = rest[row - 1];
            moved = moved || p->getPosition() != was.position || p->getRotation() != was.rotation;
        }
        EXPECT_TRUE(moved);

        until(t0 + r.busy - 0.05);
        EXPECT_FALSE(page->ready[r.index]);
        touch(centre(page->touchRect[r.index]));  // busy: starts nothing
        until(t0 + r.busy + 0.05);
        EXPECT_TRUE(page->ready[r.index]);

        until(t0 + 5.0);
        const auto played = effects();
        ASSERT_EQ(played.size(), r.sounds.size());
        std::multimap<std::string, double> expected;
        for (const auto& [path, t] : r.sounds) expected.emplace(path, t);
        for (const auto& p : played) {
            auto range = expected.equal_range(p.path);
            bool found = false;
            for (auto it = range.first; it != range.second; ++it) {
                if (std::abs(p.time - t0 - it->second) <= kTolerance) {
                    expected.erase(it);  // the iterator is gone: stop here
                    found = true;
                    break;
                }
            }
            EXPECT_TRUE(found) << p.path << " at " << p.time - t0;
        }
        expectAtRest(poses(*page), rest);
    }
}

TEST_F(Scene01Test, TurtleShowsItsSecondFrameForOnePointTwoSeconds) {
    auto* page = open(false, false);
    frame();
    const auto& turtle = page->pictures[33];
    EXPECT_EQ(turtle->getTextureRect(), (eng::Rect{0, 0, 88, 88}));
    const double t0 = since();
    touch({378, 554});
    until(t0 + 0.1);
    EXPECT_EQ(turtle->getTextureRect().x, 88);
    until(t0 + 1.15);
    EXPECT_EQ(turtle->getTextureRect().x, 88);
    until(t0 + 1.25);
    EXPECT_EQ(turtle->getTextureRect().x, 0);
}

TEST_F(Scene01Test, TaroLeavesStartedTwiceEndAtRest) {
    auto* page = open(false, false);
    frame();
    const auto rest = poses(*page);
    touch({100, 700});
    until(since() + 3.05);
    ASSERT_TRUE(page->ready[0]);
    touch({100, 700});
    until(since() + 1.0);
    EXPECT_NE(page->pictures[2]->getRotation(), 0.0f);
    until(since() + 5.0);
    expectAtRest(poses(*page), rest);
}

TEST_F(Scene01Test, AutomaticModeCyclesUntilThePageTurns) {
    auto* page = open(true);
    EXPECT_FALSE(page->voiceToggle->isVisible());
    std::vector<double> started(18, -1);
    while (changes.empty() && since() < 30) {
        for (int i = 0; i < 18; ++i) {
            if (!page->ready[i] && started[i] < 0) started[i] = since();
        }
        frame();
    }
    // DaunTalas from the opening, then each at the previous one's finish.
    const double expected[] = {0, 3.0, 5.4, 6.8, 7.8, 8.8, 9.8, 11.2, 12.6, 14.0, 15.0, 19.2, 23.5};
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(Scene01::pageData().objects[i].name);
        if (i < 13) {
            EXPECT_NEAR(started[i], expected[i], kTolerance);
        } else {
            EXPECT_LT(started[i], 0);
        }
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].time - start, 24.0, kTolerance);
    EXPECT_EQ(changes[0].incoming, "Scene02");
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::PageTurn);
    EXPECT_FALSE(changes[0].backward);
    EXPECT_TRUE(changes[0].depthTest);
    EXPECT_TRUE(CustomVar::playVoice);
}

}  // namespace
}  // namespace kaltest
