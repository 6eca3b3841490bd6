#pragma once

namespace eng {

// How long a sound lasts on the engine's clock: from its start for its
// length, time spent paused not counted, a loop until it is stopped.
struct SoundLife {
    bool on = false;  // started, and neither stopped nor unloaded
    bool loop = false;
    bool paused = false;
    double endsAt = 0;     // while playing
    double remaining = 0;  // while paused

    static SoundLife starting(double now, double length, bool loop) {
        return SoundLife{true, loop, false, now + length, 0};
    }
    bool lasts(double now) const { return on && (loop || paused || now < endsAt); }
    void pause(double now) {
        if (paused) return;
        paused = true;
        remaining = endsAt - now;
    }
    void resume(double now) {
        if (!paused) return;
        paused = false;
        endsAt = now + remaining;
    }
};

}  // namespace eng
