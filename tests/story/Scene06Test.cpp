/*
 * Timed animations of page six, sampled while they run. Each test opens the page, touches an
 * object and steps the clock to moments counted from that touch, where position, mirroring or
 * sheet frame must match a table row.
 */
#include <cmath>

#include "StoryTest.h"
#include "story/Scene06.h"

namespace kaltest {
namespace {

class Scene06Test : public StoryTest {
protected:
    Scene06* page = nullptr;
};

TEST_F(Scene06Test, RabbitHopsAwayTurnsAndComesBackEveryTime) {
    page = openWith<Scene06>(&Scene06::scene, false, false);
    frame();
    const auto& rabbit = page->pictures[20];
    struct Row {
        double at;  // after the touch
        float x, y;
        bool flipped;
    };
    // Landings: the first hop ends 10 lower, the last one 10 higher again;
    // in mid-air (no place given) it is already turned round.
    constexpr float kAir = NAN;
    // Each hop covers 30 points: from rest at 683 the first lands at 653 and three more reach 563,
    // then four go back through 593 to 683.
    const Row rows[] = {{0.75, 653, 334, false}, {3.55, 563, 334, false}, {3.65, kAir, kAir, true},
                        {4.35, 593, 334, true},  {7.15, 683, 344, true},  {7.25, 683, 344, false}};
    // The second play follows on the same page without a reset, so any drift or leftover mirroring
    // from the first shows up here.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play + 1));
        const double t0 = since();
        touch({684, 346});
        for (const Row& r : rows) {
            until(t0 + r.at);
            if (!std::isnan(r.x)) {
                EXPECT_NEAR(rabbit->getPosition().x, r.x, 1e-3) << "at " << r.at;
                EXPECT_NEAR(rabbit->getPosition().y, r.y, 1e-3) << "at " << r.at;
            }
            EXPECT_EQ(rabbit->isFlippedX(), r.flipped) << "at " << r.at;
        }
        until(t0 + 7.3);
    }
}

TEST_F(Scene06Test, FruitHopsThenShowsItsSecondFrame) {
    struct Row {
        const char* name;
        int object;
        int row;
        float frameWidth;
    };
    // Here row is a direct index into pictures, counted from 0. On a one-row sheet the second
    // frame starts one frameWidth in, at x 66 or 54.
    const Row rows[] = {{"Rambutan", 12, 38, 66}, {"Salak", 13, 40, 54}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        director().reset();
        page = openWith<Scene06>(&Scene06::scene, false, false);
        frame();
        const auto& fruit = page->pictures[static_cast<std::size_t>(r.row)];
        const float restY = fruit->getPosition().y;
        const double t0 = since();
        touch(centre(page->touchRect[r.object]));
        until(t0 + 0.6);
        EXPECT_NEAR(fruit->getPosition().y, restY + 60, 1);
        EXPECT_EQ(fruit->getTextureRect().x, 0);
        // The second frame holds from before 1.25 s until between 2.35 and 2.45 s.
        until(t0 + 1.25);
        EXPECT_EQ(fruit->getTextureRect().x, r.frameWidth);
        until(t0 + 2.35);
        EXPECT_EQ(fruit->getTextureRect().x, r.frameWidth);
        until(t0 + 2.45);
        EXPECT_EQ(fruit->getTextureRect().x, 0);
    }
}

}  // namespace
}  // namespace kaltest
