#pragma once
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/SpriteFrame.h"

namespace eng {

// Shows a sprite's frames one after another, each for the same delay, once:
// frame i from i * delay on, and the last frame stays when done. Repeat it
// for a loop. Other nodes are left alone.
class Animate : public IntervalAction {
public:
    using Ptr = std::shared_ptr<Animate>;
    Animate(std::vector<SpriteFrame> frames, double delayPerFrame);
    static Ptr create(std::vector<SpriteFrame> frames, double delayPerFrame);
    void start(Node* target) override;
    void update(float t) override;

    const std::vector<SpriteFrame>& frames() const { return frames_; }
    double delayPerFrame() const { return delay_; }

private:
    std::vector<SpriteFrame> frames_;
    double delay_;
    int shown_ = -1;
};

}  // namespace eng
