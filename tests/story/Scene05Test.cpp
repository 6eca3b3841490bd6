#include <algorithm>
#include <map>
#include <set>

#include "PageCases.h"
#include "StoryTest.h"
#include "story/Scene05.h"

namespace kaltest {
namespace {

class Scene05Test : public StoryTest {
protected:
    Scene05* page = nullptr;
    std::vector<Pose> rest;

    void SetUp() override {
        StoryTest::SetUp();
        if (HasFatalFailure()) return;
        openAtRest();
    }
    void openAtRest() {
        page = openWith<Scene05>(&Scene05::scene, false, false);
        ASSERT_NE(page, nullptr);
        frame();
        rest = poses(*page);
    }
    // Picture parts by their number in the page's table, from 1.
    const eng::Sprite::Ptr& part(int number) const { return page->pictures[number - 1]; }
    eng::Vec2 offset(int number) const { return part(number)->getPosition() - rest[number - 1].position; }
    static const PageCase& pageFive() {
        const auto& cases = pageCases();
        return *std::find_if(cases.begin(), cases.end(),
                             [](const PageCase& c) { return c.data->number == 5; });
    }
};

TEST_F(Scene05Test, OverlappingCornerStartsTheFishSellerThenTheBananas) {
    constexpr int kPenjualIkan = 6, kPisang = 10;
    // The corner of both rectangles, edges included.
    for (eng::Vec2 at : {eng::Vec2{990, 247}, eng::Vec2{985, 243}, eng::Vec2{994, 251}}) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        director().reset();
        openAtRest();
        touch(at);
        EXPECT_FALSE(page->ready[kPenjualIkan]);
        EXPECT_TRUE(page->ready[kPisang]);
        touch(at);
        EXPECT_FALSE(page->ready[kPisang]);
        EXPECT_EQ(std::count(page->ready.begin(), page->ready.end(), false), 2);
    }
}

// Each object moves exactly the pictures of its row and no other; #128 and
// four of the re-anchored parts never move.
TEST_F(Scene05Test, EachObjectMovesExactlyItsOwnPictures) {
    for (const ObjectCase& r : pageFive().objects) {
        SCOPED_TRACE(page->data().objects[r.index].name);
        director().reset();
        openAtRest();
        touch(r.point.value_or(centre(page->touchRect[r.index])));
        std::set<int> moved;
        const double end = since() + r.busy + 0.1;
        while (since() < end) {
            frame();
            for (std::size_t i = 0; i < rest.size(); ++i) {
                const auto& p = page->pictures[i];
                if (p->getPosition() != rest[i].position || p->getRotation() != rest[i].rotation) {
                    moved.insert(static_cast<int>(i) + 1);
                }
            }
        }
        EXPECT_EQ(moved, std::set<int>(r.movedRows.begin(), r.movedRows.end()));
    }
}

// Shared images share their names exactly: 128 parts from 77 files, twelve
// of them from one.
TEST_F(Scene05Test, PicturesShareTheirImageFiles) {
    std::map<std::string, int> uses;
    for (const PagePicture& p : page->data().pictures) ++uses[p.image];
    EXPECT_EQ(page->data().pictures.size(), 128u);
    EXPECT_EQ(uses.size(), 77u);
    EXPECT_EQ(uses["Scene05/Salak2Scene5.png"], 12);
}

TEST_F(Scene05Test, FourPicturesAreMirroredWhereTheyStand) {
    const std::set<int> flipped{54, 86, 105, 124};
    for (int n = 1; n <= 128; ++n) {
        EXPECT_EQ(part(n)->isFlippedX(), flipped.count(n) == 1) << "#" << n;
    }
    for (int n : flipped) {
        EXPECT_EQ(part(n)->getPosition(), page->data().pictures[n - 1].position) << "#" << n;
    }
}

// Surati's right shoulder turns about the point at 90 % of its width and
// height, which stays where the centred picture had it.
TEST_F(Scene05Test, ReanchoredShoulderTurnsAboutItsNewAnchor) {
    const auto& shoulder = part(80);
    const eng::Size s = shoulder->getContentSize();
    const eng::Vec2 pivot{531 + 0.4f * s.width, 353 + 0.4f * s.height};
    touch({553, 300});
    until(since() + 0.4);
    EXPECT_NEAR(shoulder->getRotation(), -20, 0.5);
    const eng::Vec2 at = shoulder->convertToWorldSpace({0.9f * s.width, 0.9f * s.height});
    EXPECT_NEAR(at.x, pivot.x, 1e-3);
    EXPECT_NEAR(at.y, pivot.y, 1e-3);
    const eng::Vec2 centreNow = shoulder->convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
    EXPECT_GT(std::abs(centreNow.x - 531) + std::abs(centreNow.y - 353), 1.0f);
}

// The napa cabbages hop 140 points right one after another, stay there
// 0.8 s, and hop back.
TEST_F(Scene05Test, NapaCabbagesWaitAwayToTheRight) {
    const double t0 = since();
    touch({208, 186});
    for (int k = 0; k < 7; ++k) {
        const int n = 73 + k;
        SCOPED_TRACE("#" + std::to_string(n));
        for (double t : {1.22, 1.98}) {
            until(t0 + 0.1 * k + t);
            EXPECT_NEAR(offset(n).x, 140, 1e-3);
            EXPECT_NEAR(offset(n).y, 0, 1e-3);
        }
    }
}

// The cabbage buyer dips below her place, her head 5 points deeper.
TEST_F(Scene05Test, CabbageBuyerDipsHerHeadDeepest) {
    touch({215, 266});
    std::map<int, float> lowest;
    const double end = since() + 0.9;
    while (since() < end) {
        frame();
        for (int n = 45; n <= 49; ++n) lowest[n] = std::min(lowest[n], offset(n).y);
    }
    for (int n = 45; n <= 49; ++n) {
        EXPECT_NEAR(lowest[n], n == 46 ? -15 : -10, 0.2) << "#" << n;
        EXPECT_FLOAT_EQ(offset(n).y, 0) << "#" << n;
    }
}

}  // namespace
}  // namespace kaltest
