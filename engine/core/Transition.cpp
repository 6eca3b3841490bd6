/*
 * Builds each kind of transition through make(), which holds the incoming scene, and reports
 * progress as a fraction of the duration.
 */
#include "engine/core/Transition.h"

#include <algorithm>

namespace eng {

Transition::Ptr Transition::make(TransitionKind kind, double duration, const Scene::Ptr& in) {
    // Without an incoming scene there is no transition, so the factories below test the result
    // before setting their own option.
    if (!in) return nullptr;
    auto t = Node::create<Transition>();
    t->kind_ = kind;
    t->duration_ = duration > 0 ? duration : 0;
    t->in_ = in;
    return t;
}

Transition::Ptr Transition::fade(double duration, const Scene::Ptr& in) {
    return make(TransitionKind::Fade, duration, in);
}

Transition::Ptr Transition::pageTurn(double duration, const Scene::Ptr& in, bool backward) {
    auto t = make(TransitionKind::PageTurn, duration, in);
    if (t) t->backward_ = backward;
    return t;
}

Transition::Ptr Transition::tileFade(double duration, const Scene::Ptr& in, TransitionCorner corner) {
    auto t = make(TransitionKind::TileFade, duration, in);
    if (t) t->corner_ = corner;
    return t;
}

std::string Transition::typeName() const { return std::string("Transition") + toString(kind_); }

float Transition::progress() const {
    // A zero duration, which make() also stores for negative ones, counts as complete at once and
    // avoids dividing by zero.
    if (duration_ <= 0) return 1.0f;
    // 0.75 s of 1.5 s gives 0.5; time past the end stays at 1.
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

const char* toString(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::Fade: return "Fade";
        case TransitionKind::PageTurn: return "PageTurn";
        case TransitionKind::TileFade: return "TileFade";
    }
    return "?";
}

const char* toString(TransitionCorner corner) {
    return corner == TransitionCorner::TopRight ? "TopRight" : "BottomLeft";
}

}  // namespace eng
