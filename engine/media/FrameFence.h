#pragma once

namespace eng {

// Keeps at most one frame queued in the GL driver behind the one just
// submitted. Without a blocking swap (offscreen, or a swap interval of 0) a
// software driver queues frames without end and its memory grows with the
// run. After each swap a fence marks the frame and the previous frame's fence
// is waited for, so drawing the next frame still overlaps the last one. Where
// EGL offers no fence sync, the frame is finished instead.
class FrameFence {
public:
    // With the window's context current.
    FrameFence();
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // After the frame's swap.
    void frameSubmitted();
    bool usesFences() const { return create_ != nullptr; }

private:
    using Create = void* (*)(void* display, unsigned type, const int* attribs);
    using Wait = int (*)(void* display, void* sync, int flags, unsigned long long timeout);
    using Destroy = unsigned (*)(void* display, void* sync);

    void* display_ = nullptr;
    void* previous_ = nullptr;
    Create create_ = nullptr;
    Wait wait_ = nullptr;
    Destroy destroy_ = nullptr;
};

}  // namespace eng
