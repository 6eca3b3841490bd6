/*
 * Turns seconds, points, drops and widths into clock and score texts, stars and scales, with no
 * state kept here.
 */
#include "games/GameRules.h"

#include <algorithm>

#include "services/GlobalVar.h"

std::string GameRules::clockText(int seconds) { return GlobalVar::labelTimerText(std::max(seconds, 0)); }

std::string GameRules::scoreText(int points) { return *GlobalVar::labelValueText(points, 4); }

int GameRules::memoryStars(int seconds) {
    if (seconds <= 99) return 5;
    if (seconds >= 300) return 0;
    // Integer division makes the steps: 149 s gives 4 - 49/50 = 4, 150 s gives 3, 299 s gives 1.
    return 4 - (seconds - 100) / 50;
}

int GameRules::stickerStars(int drops) {
    // Never below eleven at the end of a game; no division by zero.
    if (drops <= 0) return 5;
    // The cast cuts the fraction: 12 drops give 4.58, so 4.
    return static_cast<int>(11.0f / static_cast<float>(drops) * 5);
}

int GameRules::quizStars(int points) {
    if (points <= 0) return 0;
    if (points < 50) return 1;
    if (points < 120) return 2;
    if (points < 200) return 3;
    if (points < 300) return 4;
    return 5;
}

float GameRules::fitScale(float width) { return width > kFitWidth ? kFitWidth / width : 1.0f; }
