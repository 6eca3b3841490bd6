/*
 * Searches the static table in order, so the returned pointer stays valid.
 */
#include "games/GameTable.h"

const GameTable::Row* GameTable::find(int number) {
    for (const Row& row : kRows) {
        if (row.number == number) return &row;
    }
    return nullptr;
}
