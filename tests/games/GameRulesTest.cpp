/*
 * Pins down the rules that turn seconds, points and picture widths into display text, star counts
 * and a scale. Each test walks a table whose rows sit on both sides of a boundary, so a limit
 * moved by one fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/GameRules.h"

namespace kaltest {

namespace {

// Minutes and seconds are padded to two digits, so 605 gives 10:05; a negative time shows as
// 00:00.
TEST(GameRulesTest, ClockText) {
    const struct {
        int seconds;
        const char* text;
    } rows[] = {{0, "00:00"},  {9, "00:09"},   {10, "00:10"},  {59, "00:59"},  {60, "01:00"},
                {65, "01:05"}, {599, "09:59"}, {600, "10:00"}, {605, "10:05"}, {-1, "00:00"}};
    for (const auto& r : rows) EXPECT_EQ(GameRules::clockText(r.seconds), r.text) << r.seconds << " s";
}

TEST(GameRulesTest, ScoreText) {
    const struct {
        int points;
        const char* text;
    } rows[] = {{0, "0000"},   {9, "0009"},   {10, "0010"},  {99, "0099"},
                {100, "0100"}, {190, "0190"}, {1000, "1000"}};
    for (const auto& r : rows) EXPECT_EQ(GameRules::scoreText(r.points), r.text) << r.points << " points";
}

// Fewer seconds earn more stars, and each limit belongs to the lower rating: 99 gives 5, 100 gives
// 4, and from 300 there are none.
TEST(GameRulesTest, MemoryStarsBySeconds) {
    const struct {
        int seconds, stars;
    } rows[] = {{99, 5},  {100, 4}, {149, 4}, {150, 3}, {199, 3},
                {200, 2}, {249, 2}, {250, 1}, {299, 1}, {300, 0}};
    for (const auto& r : rows) EXPECT_EQ(GameRules::memoryStars(r.seconds), r.stars) << r.seconds << " s";
}

// Here more points earn more stars and each limit belongs to the higher rating: 119 gives 2, 120
// gives 3.
TEST(GameRulesTest, QuizStarsByPoints) {
    const struct {
        int points, stars;
    } rows[] = {{0, 0},   {1, 1},   {49, 1},  {50, 2},  {119, 2}, {120, 3},
                {199, 3}, {200, 4}, {299, 4}, {300, 5}, {360, 5}, {399, 5}};
    for (const auto& r : rows) EXPECT_EQ(GameRules::quizStars(r.points), r.stars) << r.points << " points";
}

// Widths up to 250, including 0, keep scale 1; wider ones get 250 / width, so 500 gives 0.5.
TEST(GameRulesTest, FitScaleShrinksWidePicturesOnly) {
    const struct {
        float width, scale;
    } rows[] = {{0, 1}, {96, 1}, {250, 1}, {251, 250.0f / 251}, {500, 0.5f}};
    for (const auto& r : rows) EXPECT_FLOAT_EQ(GameRules::fitScale(r.width), r.scale) << r.width;
}

}  // namespace
}  // namespace kaltest
