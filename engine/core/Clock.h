#pragma once

namespace eng {

// The engine's only source of time. The frame loop advances it by the frame
// step; tests advance it by hand. Nothing in the engine reads the wall clock.
class Clock {
public:
    static Clock& getInstance();

    double now() const { return now_; }
    void advance(double dt) {
        if (dt > 0) now_ += dt;
    }
    void reset() { now_ = 0.0; }

private:
    double now_ = 0.0;
};

}  // namespace eng
