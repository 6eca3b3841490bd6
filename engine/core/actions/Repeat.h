#pragma once
#include "engine/core/Action.h"

namespace eng {

// Runs an action a number of times, restarting it for every round; the rest
// of one round's last step goes into the next round.
class Repeat : public Action {
public:
    using Ptr = std::shared_ptr<Repeat>;
    // A count of 0 or less finishes at once without running the action.
    static Ptr create(const ActionPtr& action, int times);

    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    Repeat(ActionPtr action, int times);

    ActionPtr action_;
    int times_;
    int round_ = 0;
};

}  // namespace eng
