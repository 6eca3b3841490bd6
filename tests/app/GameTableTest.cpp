/*
 * Checks that the game table and the scene catalogue agree: a game has a number of its own and a
 * scene that can be built, and the play-again button of the results opens the scene of the game
 * whose number was handed over.
 */
#include <set>
#include <string>

#include "frame/SceneCatalogue.h"
#include "games/GameTable.h"
#include "games/GameTest.h"
#include "games/SceneResult.h"

namespace kaltest {
namespace {

using GameTableTest = GameTest;

TEST_F(GameTableTest, EveryGameIsABuiltSceneOfItsOwnNumber) {
    std::set<int> numbers;
    for (const GameTable::Row& game : GameTable::rows()) {
        SCOPED_TRACE(game.scene);
        EXPECT_TRUE(numbers.insert(game.number).second) << "a second game numbered " << game.number;
        // Addresses are compared, so the lookup must return the table's own row and not an equal
        // copy.
        EXPECT_EQ(GameTable::find(game.number), &game);
        const auto* row = SceneCatalogue::row(game.scene);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->factory, nullptr);
    }
    // 0 stands for the menu wherever a game's number is handed over.
    EXPECT_EQ(GameTable::find(0), nullptr);
}

TEST_F(GameTableTest, PlayAgainOpensTheSceneOfTheGameOfThatNumber) {
    for (const GameTable::Row& game : GameTable::rows()) {
        SCOPED_TRACE(game.scene);
        // Starts afresh for each game, so that the single change counted below is its own.
        restart();
        GlobalVar::resultsGame = game.number;
        GlobalVar::resultsStar = 0;
        auto* result = openWith<SceneResult>(&SceneResult::scene);
        ASSERT_NE(result, nullptr);
        until(1.0);
        press(result->playAgainButton);
        until(2.0);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, game.scene);
    }
}

}  // namespace
}  // namespace kaltest
