#pragma once
#include "engine/core/Action.h"

namespace eng {

// Runs an action round after round until stopped; never done. An action
// that takes no time runs one round a frame.
class RepeatForever : public Action {
public:
    using Ptr = std::shared_ptr<RepeatForever>;
    static Ptr create(const ActionPtr& action);

    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    explicit RepeatForever(ActionPtr action);

    ActionPtr action_;
};

}  // namespace eng
