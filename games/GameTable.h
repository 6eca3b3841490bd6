#pragma once
#include <iterator>
#include <span>

// The four games, once: the number a game goes by (the games panel's order,
// the hand-over to the results screen and its play-again target), its scene,
// its picture (the panel's button and the results screen's icon are one
// file) and the results types written for it.
class GameTable {
public:
    struct Row {
        int number;
        const char* scene;
        const char* image;  // through the image service, under "gfx/"
        int menuType;       // the results type the menu hands over when it opens the game
        int endType;        // the one the game's own end hands over; kNoEnd: it has none
    };
    static constexpr int kNoEnd = -1;

    GameTable() = delete;

    static constexpr Row kQuiz{1, "SceneGameTepatCepat", "ButtonPermainan1.png", 0, 1};
    static constexpr Row kSticker{2, "SceneGameSticker", "ButtonPermainan2.png", 0, 0};
    static constexpr Row kMemory{3, "SceneGameMemory", "ButtonPermainan3.png", 0, 1};
    static constexpr Row kDressUp{4, "SceneGameDressUpSingle", "ButtonPermainan4.png", 1, kNoEnd};
    // In the panel's order, left to right.
    static constexpr Row kRows[] = {kQuiz, kSticker, kMemory, kDressUp};
    static constexpr int kCount = static_cast<int>(std::size(kRows));

    static std::span<const Row> rows() { return kRows; }
    // Null for a number no game has.
    static const Row* find(int number);
};
