/*
 * Keeps a tree in which a parent shares ownership of its children while a child points back with a
 * raw pointer. Adding and removing go through insertChild, removeChild and removeAllChildren,
 * which keep the two links in step and pass the running state down through onEnter and onExit.
 * Transforms, opacity and colour are worked out on request by walking up the parents, so a change
 * needs no cached value refreshed. Actions, schedules and listeners live in the Director's
 * managers, and cleanup drops them for a whole subtree.
 */
#include "engine/core/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace eng {
namespace {
// Shared by all parents and raised before use, so a child added later, or removed and added again,
// gets a higher number than its siblings.
unsigned long g_arrivalCounter = 0;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node when something else holds it, and its raw parent pointer would
    // then dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

std::string Node::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler returns a malloc'd buffer, or null on failure, which free accepts.
    std::free(demangled);
    return name;
}

unsigned char Node::getDisplayedOpacity() const {
    unsigned int o = opacity_;
    for (const Node* p = parent_; p; p = p->parent_) {
        if (!p->cascadeOpacity_) break;
        // Integer division rounds down at each level: 128 under a parent of 128 gives 128 * 128 /
        // 255 = 64. The first ancestor that does not cascade ends the walk, so those above it do
        // not count either.
        o = o * p->opacity_ / 255;
    }
    return static_cast<unsigned char>(o);
}

Color3B Node::getDisplayedColor() const {
    unsigned int r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p; p = p->parent_) {
        if (!p->cascadeColor_) break;
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b)};
}

Color4B Node::getDisplayedColor4() const {
    const Color3B c = getDisplayedColor();
    return {c.r, c.g, c.b, getDisplayedOpacity()};
}

void Node::draw(Canvas&, const Transform&) const {}

void Node::setLocalZOrder(int z) { z_ = z; }

std::vector<Node::Ptr> Node::sortedChildren() const {
    std::vector<Ptr> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ptr& a, const Ptr& b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    return sorted;
}

void Node::addChild(const Ptr& child) {
    if (child) insertChild(child, child->z_, child->tag_);
}

void Node::addChild(const Ptr& child, int z) {
    if (child) insertChild(child, z, child->tag_);
}

void Node::addChild(const Ptr& child, int z, int tag) { insertChild(child, z, tag); }

void Node::insertChild(const Ptr& child, int z, int tag) {
    if (!child || child.get() == this) return;
    // A child has one parent at a time and must be removed before it moves; here it is left as it
    // was, z and tag included.
    if (child->parent_) {
        ENG_LOGE("Node", "addChild: child already has a parent");
        return;
    }
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrivalCounter;
    child->parent_ = this;
    children_.push_back(child);
    // Comes last so that onEnter finds the child already linked and numbered.
    if (running_) child->onEnter();
}

void Node::removeChild(const Ptr& child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    Ptr keep = child;  // may be the last reference
    // onExit and cleanup run while the child is still linked, so overrides can reach the parent.
    if (keep->running_) keep->onExit();
    if (cleanupChild) keep->cleanup();
    keep->parent_ = nullptr;
    children_.erase(std::remove(children_.begin(), children_.end(), keep), children_.end());
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Ptr child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(shared_from_this(), cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Ptr> old;
    // Emptying the list first lets callbacks add children without disturbing the loop; children
    // added that way stay.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        if (cleanupChildren) child->cleanup();
        child->parent_ = nullptr;
    }
}

// Looks at direct children only; of several with the same tag, the one added first is returned.
Node::Ptr Node::getChildByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Transform Node::nodeToParentTransform() const {
    const float rad = -rotation_ * kPi / 180.0f;  // clockwise positive
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pos = position_;
    // Shifts the pivot so that an unrotated node's bottom-left corner lands on the position;
    // rotation and scale still work about the anchor.
    if (ignoreAnchor_) pos = pos + Vec2{anchorPts.x * scaleX_, anchorPts.y * scaleY_};
    // translate(pos) * rotate * scale * translate(-anchor)
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Makes the anchor land on pos. At position (100, 50), size 40 x 20, anchor (0.5, 0.5) and no
    // rotation or scaling, the origin goes to (100 - 20, 50 - 10) = (80, 40).
    t.tx = pos.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = pos.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Putting each parent on the left applies the node's own transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    // One zero among these is enough for an empty box at the node's transformed origin, even if
    // the other axis still has extent.
    if (contentSize_.width == 0 || contentSize_.height == 0 || scaleX_ == 0 || scaleY_ == 0) {
        const Vec2 p = nodeToParentTransform().apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    const Transform t = nodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                             t.apply({0, contentSize_.height}),
                             t.apply({contentSize_.width, contentSize_.height})};
    // Rotation can make any corner the extreme one. A 40 x 20 node at (0, 0) with anchor (0, 0),
    // turned 90 degrees, has corners (0, 0), (0, -40), (20, 0) and (20, -40), so its box is {0,
    // -40, 20, 40}.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Node::onEnter() {
    // Set before the children are entered, because insertChild enters a new child only under a
    // running parent.
    running_ = true;
    // Children added during onEnter are entered by addChild itself.
    const std::vector<Ptr> kids = children_;
    for (const auto& c : kids) {
        if (!c->running_) c->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    const std::vector<Ptr> kids = children_;
    for (const auto& c : kids) {
        if (c->running_) c->onExit();
    }
}

void Node::cleanup() {
    Director& d = Director::getInstance();
    d.getActionManager().removeAllFromTarget(this);
    d.getScheduler().unscheduleAll(this);
    d.getEventDispatcher().removeListenersForNode(this);
    // A copy keeps the loop valid if a child's cleanup override changes the list.
    const std::vector<Ptr> kids = children_;
    for (const auto& c : kids) c->cleanup();
}

ActionPtr Node::runAction(const ActionPtr& action) {
    // shared_from_this needs a shared pointer that already owns the node, so this cannot be called
    // from a constructor; the schedule methods have the same limit.
    Director::getInstance().getActionManager().add(action, shared_from_this());
    return action;
}

void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllFromTarget(this); }

void Node::stopAction(const ActionPtr& action) { Director::getInstance().getActionManager().remove(action); }

void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeByTag(tag, this); }

int Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().countForTarget(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval) {
    Director::getInstance().getScheduler().schedule(shared_from_this(), key, std::move(fn), interval, -1, 0);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay) {
    Director::getInstance().getScheduler().schedule(shared_from_this(), key, std::move(fn), 0, 0,
                                                    delay > 0 ? delay : 1e-9);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance().getScheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(this, key);
}

}  // namespace eng
