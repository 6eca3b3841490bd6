#pragma once

namespace eng {

// Bookkeeping of a relative action: each step moves the value by the change
// of the action's own offset and keeps whatever others changed meanwhile, so
// two relative actions on one node add up. A lone action lands exactly on
// start + offset.
template <typename T>
class RelativeValue {
public:
    void begin(T current) { start_ = previous_ = current; }
    // The value to set for the given offset from the start.
    T at(T current, T offset) {
        start_ = start_ + (current - previous_);
        previous_ = start_ + offset;
        return previous_;
    }

private:
    T start_{};
    T previous_{};
};

}  // namespace eng
