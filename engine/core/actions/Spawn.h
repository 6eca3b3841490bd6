#pragma once
#include <vector>

#include "engine/core/Action.h"

namespace eng {

// Runs its actions side by side; done when the longest is done, handing on
// what that one left over.
class Spawn : public Action {
public:
    using Ptr = std::shared_ptr<Spawn>;
    static Ptr create(std::vector<ActionPtr> actions);

    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    explicit Spawn(std::vector<ActionPtr> actions);

    std::vector<ActionPtr> actions_;
};

}  // namespace eng
