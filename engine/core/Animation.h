#pragma once
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/SpriteFrame.h"

namespace eng {

// A frame animation as a value: the frames and the time each is shown. Made
// once and shared by any number of sprites; each sprite runs its own action
// made from it, since one action object drives one target at a time.
class Animation {
public:
    Animation() = default;
    Animation(std::vector<SpriteFrame> frames, double delayPerFrame);

    const std::vector<SpriteFrame>& frames() const { return frames_; }
    double delayPerFrame() const { return delay_; }
    double duration() const { return static_cast<double>(frames_.size()) * delay_; }
    // A new action showing the frames once.
    IntervalActionPtr action() const;

private:
    std::vector<SpriteFrame> frames_;
    double delay_ = 0;
};

}  // namespace eng
