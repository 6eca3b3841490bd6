#pragma once
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

// Moves the page animations share, as action builders.
class PageMoves {
public:
    PageMoves() = delete;

    // One arc landing where it started; a negative height dips instead.
    static eng::ActionPtr hop(double seconds, float height);
    // One arc by `offset`.
    static eng::ActionPtr hop(double seconds, eng::Vec2 offset, float height);
    // Turns by `degrees` and back, `times` times, each way in `half` seconds,
    // as steps to put into a longer sequence (see chain).
    static std::vector<eng::ActionPtr> rock(float degrees, double half, int times);
    // The same as one action: the pair of turns repeated.
    static eng::ActionPtr rocking(float degrees, double half, int times);
    // Turns by `degrees` and moves by `offset` at once.
    static eng::ActionPtr swing(double seconds, float degrees, eng::Vec2 offset);
    // A 1 s hop of 60 that rocks by 40 degrees during its first half.
    static eng::ActionPtr rockingHop();
    // One sequence of `head`, then `body`, then `tail`.
    static eng::ActionPtr chain(std::vector<eng::ActionPtr> head, std::vector<eng::ActionPtr> body,
                                std::vector<eng::ActionPtr> tail = {});
};
