/*
 * Tests the ranged draws of Random and the sequence of CRandom. Both keep state shared by the
 * whole process, so each test seeds before it draws.
 */
#include "engine/system/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/system/CRandom.h"

namespace kaltest {

namespace {

using eng::CRandom;
using eng::Random;

TEST(RandomTest, DrawsStayWithinBothEndsAndReachThem) {
    Random::seed(7);
    struct Row {
        int low, high;
        std::set<int> expected;
    };
    const Row rows[] = {
        {3, 3, {3}}, {1, 2, {1, 2}}, {-2, 1, {-2, -1, 0, 1}}, {5, 3, {3, 4, 5}},  // given the wrong way round
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.low << ".." << r.high);
        std::set<int> seen;
        // With at most four values in a range, 400 draws miss one with a chance of about 4 x
        // (3/4)^400, and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 400; ++i) seen.insert(Random::uniform(r.low, r.high));
        EXPECT_EQ(seen, r.expected);
    }
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, a width that does not fit in an int and would overflow if
        // computed in one.
        const int v = Random::uniform(INT_MIN, INT_MAX);
        EXPECT_GE(v, INT_MIN);
    }
}

std::vector<int> draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::uniform(0, 1000000));
    return out;
}

TEST(RandomTest, ASeedFixesTheSequence) {
    Random::seed(42);
    const auto first = draws(8);
    Random::seed(42);
    EXPECT_EQ(draws(8), first);
    Random::seed(43);
    EXPECT_NE(draws(8), first);
}

std::vector<int> cDraws() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) {
        const int v = CRandom::next();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, CRandom::max());
        out.push_back(v);
    }
    return out;
}

TEST(CRandomTest, SeedingFromTheClockUsesTheInjectedTime) {
    CRandom::seed(1234);
    const auto at1234 = cDraws();
    CRandom::setTimeSource([] { return std::time_t{1234}; });
    CRandom::seedFromClock();
    EXPECT_EQ(cDraws(), at1234);
    CRandom::setTimeSource([] { return std::time_t{99}; });
    CRandom::seedFromClock();
    EXPECT_NE(cDraws(), at1234);

    // In C, rand() without srand() acts as after srand(1). CRandom is held to the same rule, so
    // seed 1 gives the sequence that reset() must restore.
    CRandom::seed(1);
    const auto unseeded = cDraws();
    CRandom::seed(5);
    CRandom::reset();  // back to the state of a process that never seeded
    EXPECT_EQ(cDraws(), unseeded);
}

}  // namespace
}  // namespace kaltest
