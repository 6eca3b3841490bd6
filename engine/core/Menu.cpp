/*
 * Turns touches into selection and activation of menu items. init registers a swallowing listener
 * whose callbacks track the highlighted item in selected_: began sets it, moved follows the
 * finger, and ended activates it only if the finger is still on it.
 */
#include "engine/core/Menu.h"

#include "engine/core/Director.h"

namespace eng {

Menu::Ptr Menu::create(const std::vector<MenuItem::Ptr>& items) {
    auto menu = Node::create<Menu>();
    if (!menu) return nullptr;
    for (const auto& i : items) menu->addItem(i);
    return menu;
}

bool Menu::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    listener_ = TouchListener::create();
    listener_->swallowTouches = true;
    // The callbacks hold a bare this, which works because the dispatcher locks the menu's weak
    // pointer before calling them. shared_from_this below needs the menu to be owned by a shared
    // pointer already.
    listener_->onTouchBegan = [this](const Touch& t) { return began(t); };
    listener_->onTouchMoved = [this](const Touch& t) { moved(t); };
    listener_->onTouchEnded = [this](const Touch& t) { ended(t); };
    listener_->onTouchCancelled = [this](const Touch& t) { cancelled(t); };
    Director::getInstance().getEventDispatcher().addTouchListener(listener_, shared_from_this());
    return true;
}

void Menu::addItem(const MenuItem::Ptr& item) {
    if (item) addChild(item);
}

MenuItem::Ptr Menu::itemForTouch(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    const auto kids = sortedChildren();
    // The item drawn last wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().contains(local)) return item;
    }
    return nullptr;
}

static bool visibleChain(const Node* n) {
    for (; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool Menu::began(const Touch& touch) {
    // Refused while an item is selected, so a second finger cannot take over the highlight.
    if (!enabled_ || !visibleChain(this) || selected_) return false;
    selected_ = itemForTouch(touch.location);
    if (!selected_) return false;
    selected_->selected();
    return true;
}

void Menu::moved(const Touch& touch) {
    MenuItem::Ptr current = itemForTouch(touch.location);
    // Sliding off all items leaves selected_ null without giving up the touch; sliding onto an
    // item, even a different one, selects that one.
    if (current == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = current;
    if (selected_) selected_->selected();
}

void Menu::ended(const Touch& touch) {
    MenuItem::Ptr tracked = std::move(selected_);
    selected_.reset();
    MenuItem::Ptr under = itemForTouch(touch.location);
    // Must come before activate: a toggle forwards unselected to its current item, and activate
    // switches that item, so the old one would stay highlighted.
    if (tracked) tracked->unselected();
    if (under && under == tracked) under->activate();
}

void Menu::cancelled(const Touch& touch) {
    (void)touch;
    if (selected_) selected_->unselected();
    selected_.reset();
}

}  // namespace eng
