#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Transform.h"

namespace eng {

class Action;
class Canvas;
using ActionPtr = std::shared_ptr<Action>;

// A node of the scene tree. Nodes are shared (reference-counted) objects:
// make them with Node::create<T>() so that actions, schedules and listeners
// can hold them safely.
class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;
    static constexpr int kInvalidTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Makes a T and runs its init(); null when init() fails.
    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        if (!node->init()) return nullptr;
        return node;
    }
    virtual bool init() { return true; }
    // Class name for traces and dumps.
    virtual std::string typeName() const;

    // Geometry
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive clockwise, not normalised.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Layers and scenes place their bottom-left corner at the position.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Appearance
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(unsigned char o) { opacity_ = o; }
    unsigned char getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool e) { cascadeOpacity_ = e; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool e) { cascadeColor_ = e; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour as drawn: own values times the parent's displayed
    // ones where the parent cascades.
    unsigned char getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    // Both together, as quads are tinted.
    Color4B getDisplayedColor4() const;

    // Drawing: a node that shows something draws it here, in its own space
    // (`world` maps that space to design points). The renderer calls it in
    // draw order for every visible node; a plain node draws nothing.
    virtual void draw(Canvas& canvas, const Transform& world) const;

    // Tree
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    unsigned long getOrderOfArrival() const { return arrival_; }
    Node* getParent() const { return parent_; }
    const std::vector<Ptr>& getChildren() const { return children_; }
    // Children in draw order: by z, then by order of adding.
    std::vector<Ptr> sortedChildren() const;
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int z);
    void addChild(const Ptr& child, int z, int tag);
    // With cleanup, the child's actions and schedules stop.
    void removeChild(const Ptr& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Ptr getChildByTag(int tag) const;

    // Transforms
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Axis-aligned box in the parent's space, children not counted.
    Rect getBoundingBox() const;

    // Running state: a node runs while it is part of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's and its children's actions and schedules.
    virtual void cleanup();

    // Actions (see ActionManager): they wait until the node runs.
    ActionPtr runAction(const ActionPtr& action);
    // Only this node's own actions, never its children's.
    void stopAllActions();
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    int getNumberOfRunningActions() const;

    // Schedules (see Scheduler), keyed by a name standing for the member.
    // A periodic callback receives its interval.
    void schedule(const std::string& key, std::function<void(float)> fn, float interval);
    // Runs once, in the first frame that reaches `delay`; the callback receives
    // that frame's step (1/60 s in the frame loop), not the delay. Scheduling
    // the key again before then replaces it.
    void scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

private:
    void insertChild(const Ptr& child, int z, int tag);

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    int tag_ = kInvalidTag;
    int z_ = 0;
    unsigned long arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    bool running_ = false;
};

}  // namespace eng
