#pragma once
#include <vector>

#include "engine/core/Action.h"

namespace eng {

// Runs its actions one after another. Time left over when one ends goes to
// the next in the same frame, so boundaries never cost a frame and instant
// steps at a boundary run in the frame the boundary is reached.
class Sequence : public Action {
public:
    using Ptr = std::shared_ptr<Sequence>;
    static Ptr create(std::vector<ActionPtr> actions);

    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    explicit Sequence(std::vector<ActionPtr> actions);

    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace eng
