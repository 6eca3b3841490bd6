#pragma once
#include "engine/core/Geometry.h"

namespace eng {

enum class ResolutionPolicy {
    None,     // no design resolution: design size = frame size
    ShowAll,  // the design area scaled uniformly to fit whole inside, centred, with bars
};

// Window (frame) pixels versus the design space the program lays out in.
class View {
public:
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    ResolutionPolicy getPolicy() const { return policy_; }
    // The size the program sees: the design size once one is set.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The viewport in window pixels (origin bottom-left) that the design area fills.
    Rect getViewport() const;
    float getScale() const;
    // Window pixel (origin top-left, as windows report) to design point (origin bottom-left).
    Vec2 windowToDesign(Vec2 pixel) const;

private:
    Size frame_{1024, 768};
    Size design_{1024, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::None;
};

}  // namespace eng
