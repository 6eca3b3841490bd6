#pragma once
#include "engine/core/Action.h"

namespace eng {

// Changes the node's opacity (0-255) from its value when the action starts.
class FadeTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<FadeTo>;
    FadeTo(double duration, unsigned char opacity) : IntervalAction(duration), end_(opacity) {}
    static Ptr create(double duration, unsigned char opacity);
    void start(Node* target) override;
    void update(float t) override;

private:
    unsigned char start_ = 255;
    unsigned char end_;
};

}  // namespace eng
