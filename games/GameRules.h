#pragma once
#include <string>

// The games' pure rules: what the clock and the score panel read, how many
// stars a result earns, and how large a picture is shown.
class GameRules {
public:
    GameRules() = delete;

    // Minutes and seconds, two digits each while the minutes are below ten
    // ("00:09", "01:05", "10:05"); a count below 0 reads "00:00".
    static std::string clockText(int seconds);
    // Four digits, zero padded ("0190"); longer numbers as they are.
    static std::string scoreText(int points);
    // The memory game: by the seconds taken, 5 stars up to 99 s, one fewer
    // every 50 s, none from 300 s.
    static int memoryStars(int seconds);
    // The fruit quiz: by the points at the end; 300 points and more give 5.
    static int quizStars(int points);
    // The sticker board: (int)(11 / drops x 5) in single precision, so
    // eleven drops without a miss give 5 and every wrong drop lowers it.
    static int stickerStars(int drops);
    // A picture is shown at most kFitWidth points wide and never enlarged.
    static float fitScale(float width);

    static constexpr float kFitWidth = 250;
};
