#include <gtest/gtest.h>

#include <climits>

#include "engine/system/SettingsStore.h"
#include "services/OrviDB.h"
#include "services/OrviUserData.h"
#include "tests/services/ServicesStore.h"

namespace kaltest {

namespace {

class OrviDBTest : public kaltest::ServicesStore {
protected:
    void SetUp() override {
        ServicesStore::SetUp();
        OrviDB::setDateSource([this] { return date; });
    }
    void TearDown() override {
        // The source captures this fixture, so it has to be detached before the fixture is gone.
        OrviDB::setDateSource({});
        ServicesStore::TearDown();
    }
    OrviDB::Date date{5, 3, 2026};
};

TEST_F(OrviDBTest, CountersStopAtTheirLimits) {
    for (int i = 0; i < 11; ++i) OrviDB::setTrophyTagModule(1);
    EXPECT_EQ(OrviDB::getTrophyTagModule(1), 10);

    OrviUserData::SaveIntData("stiker", 998);
    OrviDB::incrementUsing("stiker");
    OrviDB::incrementUsing("stiker");
    EXPECT_EQ(OrviDB::getUsing("stiker"), 999);

    OrviDB::incrementUserXP(INT_MAX - 1);
    OrviDB::incrementUserXP(5);
    EXPECT_EQ(OrviDB::getUserXP(), INT_MAX);
    // INT_MAX + INT_MIN is -1; adding INT_MIN again would overflow, so the sum stops at INT_MIN.
    OrviDB::incrementUserXP(INT_MIN);
    OrviDB::incrementUserXP(INT_MIN);
    EXPECT_EQ(OrviDB::getUserXP(), INT_MIN);

    for (int i = 0; i < 3; ++i) OrviDB::setUsedModule(2);
    EXPECT_EQ(OrviDB::getUsedModule(2), "3 X");
    OrviUserData::SaveIntData("used3", INT_MAX);
    OrviDB::setUsedModule(3);
    EXPECT_EQ(OrviDB::getUsedModule(3), "2147483647 X");
}

TEST_F(OrviDBTest, FirstStartDateIsKept) {
    EXPECT_EQ(OrviDB::getStartModule(4), "-");
    OrviDB::setStartModule(4);
    date = {17, 11, 2027};
    // The module already has a date, so the new one is ignored.
    OrviDB::setStartModule(4);
    EXPECT_EQ(OrviDB::getStartModule(4), "05-03-2026");
    OrviDB::setStartModule(5);
    EXPECT_EQ(OrviDB::getStartModule(5), "17-11-2027");
}

TEST_F(OrviDBTest, StartCheckCarriesEveryPlainDatePartOver) {
    auto& settings = eng::SettingsStore::getInstance();
    settings.setInt("start_d1", 9);
    settings.setInt("start_m1", 4);
    settings.setInt("start_y1", 2020);
    OrviDB::setStartModule(1);
    for (const char* name : {"start_d1", "start_m1", "start_y1"}) settings.setInt(name, 0);
    EXPECT_EQ(OrviDB::getStartModule(1), "09-04-2020");
}

TEST_F(OrviDBTest, LengthSumsAreNotCarried) {
    struct Case {
        int seconds;
        const char* after;
    };
    // 3700 is 1 h, 1 min, 40 s. The parts add up separately, so twice gives 80 seconds. Exactly
    // 3600 goes in as 60 minutes, not as an hour, and 59 brings the seconds to 139.
    const Case cases[] = {{3700, "01:01:40"}, {3700, "02:02:80"}, {3600, "02:62:80"}, {59, "02:62:139"}};
    for (const auto& c : cases) {
        OrviDB::setLengthModule(6, c.seconds);
        EXPECT_EQ(OrviDB::getLengthModule(6), c.after) << c.seconds;
    }
    EXPECT_EQ(OrviDB::getLengthModule(7), "00:00:00");
    OrviUserData::SaveIntData("length_s8", INT_MAX - 10);
    OrviDB::setLengthModule(8, 59);
    EXPECT_EQ(OrviUserData::LoadIntData("length_s8", 0), INT_MAX) << "sums stop at the int limit";
}

TEST_F(OrviDBTest, HighScoreOnlyRises) {
    EXPECT_TRUE(OrviDB::setHighScoresModule(8, 50));
    EXPECT_FALSE(OrviDB::setHighScoresModule(8, 50));
    EXPECT_FALSE(OrviDB::setHighScoresModule(8, 10));
    EXPECT_TRUE(OrviDB::setHighScoresModule(8, 51));
    EXPECT_EQ(OrviDB::getHighScores(8), 51);
    EXPECT_EQ(OrviDB::getHighScoresModule(8), "51");
    // A module without a score refuses -1 too.
    EXPECT_FALSE(OrviDB::setHighScoresModule(9, -1));
}

TEST_F(OrviDBTest, MapPlacesHoldWhatTheyAreGiven) {
    OrviDB::setMapState(3, -7);
    OrviDB::setMapStar(3, 2);
    EXPECT_EQ(OrviDB::getMapState(3), -7);
    EXPECT_EQ(OrviDB::getMapStar(3), 2);
    EXPECT_EQ(OrviDB::getMapStar(4), 0);
}

}  // namespace
}  // namespace kaltest
