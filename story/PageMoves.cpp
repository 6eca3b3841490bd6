/*
 * Builds short movement actions from the engine's primitives, for callers to run on a node; the
 * turn pairs undo themselves, so they end at the starting angle.
 */
#include "story/PageMoves.h"

#include "engine/core/actions/Actions.h"

using namespace eng::act;

eng::ActionPtr PageMoves::hop(double seconds, float height) { return jumpBy(seconds, {0, 0}, height, 1); }

eng::ActionPtr PageMoves::hop(double seconds, eng::Vec2 offset, float height) {
    return jumpBy(seconds, offset, height, 1);
}

// The vector comes back empty when `times` is 0 or less; with 3 it holds six steps.
std::vector<eng::ActionPtr> PageMoves::rock(float degrees, double half, int times) {
    std::vector<eng::ActionPtr> steps;
    for (int k = 0; k < times; ++k) {
        steps.push_back(rotateBy(half, degrees));
        steps.push_back(rotateBy(half, -degrees));
    }
    return steps;
}

eng::ActionPtr PageMoves::rocking(float degrees, double half, int times) {
    return repeat(seq({rotateBy(half, degrees), rotateBy(half, -degrees)}), times);
}

eng::ActionPtr PageMoves::swing(double seconds, float degrees, eng::Vec2 offset) {
    return spawn({rotateBy(seconds, degrees), moveBy(seconds, offset)});
}

eng::ActionPtr PageMoves::rockingHop() {
    // The two turns take 0.25 + 0.25 = 0.5 s, so the second half of the hop is flown at the
    // starting angle.
    return spawn({seq({rotateBy(0.25, -40), rotateBy(0.25, 40)}), hop(1.0, 60)});
}

eng::ActionPtr PageMoves::chain(std::vector<eng::ActionPtr> head, std::vector<eng::ActionPtr> body,
                                std::vector<eng::ActionPtr> tail) {
    head.insert(head.end(), body.begin(), body.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return eng::Sequence::create(std::move(head));
}
