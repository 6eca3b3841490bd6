#pragma once
#include "engine/core/Action.h"

namespace eng {

// Scales the node from its scale when the action starts to a target scale.
class ScaleTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<ScaleTo>;
    ScaleTo(double duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    static Ptr create(double duration, float scale);
    static Ptr create(double duration, float scaleX, float scaleY);
    void start(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1;
    float startY_ = 1;
    float endX_;
    float endY_;
};

}  // namespace eng
