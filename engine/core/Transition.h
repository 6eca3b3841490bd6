/*
 * Describes a change of scene as a scene itself, holding the kind, the timing and both scenes. A
 * factory fixes the kind, duration and incoming scene, and callers can then only read them.
 */
#pragma once
#include "engine/core/Scene.h"

namespace eng {

enum class TransitionKind { Fade, PageTurn, TileFade };
enum class TransitionCorner { TopRight, BottomLeft };

// A scene that brings `in` in over `duration` seconds while the outgoing
// scene keeps running. Hand it to Director::replaceScene.
class Transition : public Scene {
public:
    using Ptr = std::shared_ptr<Transition>;

    static Ptr fade(double duration, const Scene::Ptr& in);
    static Ptr pageTurn(double duration, const Scene::Ptr& in, bool backward);
    static Ptr tileFade(double duration, const Scene::Ptr& in, TransitionCorner corner);

    std::string typeName() const override;
    TransitionKind kind() const { return kind_; }
    double duration() const { return duration_; }
    bool backward() const { return backward_; }
    TransitionCorner corner() const { return corner_; }
    const Scene::Ptr& inScene() const { return in_; }
    const Scene::Ptr& outScene() const { return out_; }
    // 0 at the start, 1 at the end.
    float progress() const;
    double elapsed() const { return elapsed_; }

private:
    friend class Director;
    // Shared by the factories, which must check its result for null before setting their own
    // option.
    static Ptr make(TransitionKind kind, double duration, const Scene::Ptr& in);

    TransitionKind kind_ = TransitionKind::Fade;
    double duration_ = 0;
    // In seconds, like the duration. No method here advances it; as a friend, Director can.
    double elapsed_ = 0;
    // Set by pageTurn() only; other kinds keep the default, as they do for the corner outside
    // tileFade().
    bool backward_ = false;
    TransitionCorner corner_ = TransitionCorner::TopRight;
    Scene::Ptr in_;
    // Null until the outgoing scene is assigned, since the factories take only the incoming one.
    Scene::Ptr out_;
};

const char* toString(TransitionKind kind);
const char* toString(TransitionCorner corner);

}  // namespace eng
