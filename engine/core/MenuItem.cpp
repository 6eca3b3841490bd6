/*
 * Implements items that run a callback when activated, one shown by up to three images and one
 * that steps through a list of items. The base item keeps the state; the sprite item follows each
 * change with updateImagesVisibility(), and the toggle passes it on to the items it holds.
 */
#include "engine/core/MenuItem.h"

namespace eng {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

MenuItem::Ptr MenuItem::create(Callback callback) {
    auto item = Node::create<MenuItem>();
    item->callback_ = std::move(callback);
    return item;
}

void MenuItem::activate() {
    if (!enabled_) return;
    if (callback_) {
        // Keep the item alive while its callback runs.
        auto self = shared_from_this();
        Callback cb = callback_;
        cb(this);
    }
}

Rect MenuItem::rect() const { return getBoundingBox(); }

MenuItemSprite::Ptr MenuItemSprite::create(const Node::Ptr& normal, const Node::Ptr& pressed,
                                           const Node::Ptr& disabled, Callback callback) {
    auto item = Node::create<MenuItemSprite>();
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
    item->setDisabledImage(disabled);
    item->callback_ = std::move(callback);
    return item;
}

void MenuItemSprite::replaceImage(Node::Ptr& slot, const Node::Ptr& image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // The image is placed by its bottom-left corner. A node that already has a parent is not
        // added again, so one node can fill two slots.
        image->setAnchorPoint({0, 0});
        if (!image->getParent()) addChild(image);
    }
}

void MenuItemSprite::setNormalImage(const Node::Ptr& image) {
    replaceImage(normal_, image);
    // Only the normal image sets the item's size; passing null keeps the last size.
    if (image) setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(const Node::Ptr& image) {
    replaceImage(pressed_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(const Node::Ptr& image) {
    replaceImage(disabled_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one image shows: disabled, pressed, or normal as fallback.
    Node* shown = normal_.get();
    if (!enabled_ && disabled_)
        shown = disabled_.get();
    else if (enabled_ && selected_ && pressed_)
        shown = pressed_.get();
    // Slots are compared by node, so one node in two slots gets the same answer twice. A disabled
    // item without a disabled image shows the normal one, even while selected.
    if (normal_) normal_->setVisible(normal_.get() == shown);
    if (pressed_) pressed_->setVisible(pressed_.get() == shown);
    if (disabled_) disabled_->setVisible(disabled_.get() == shown);
}

MenuItemToggle::Ptr MenuItemToggle::create(const std::vector<MenuItem::Ptr>& items, Callback callback) {
    auto toggle = Node::create<MenuItemToggle>();
    for (const auto& i : items) {
        if (i) toggle->items_.push_back(i);
    }
    toggle->callback_ = std::move(callback);
    toggle->setSelectedIndex(0);
    return toggle;
}

void MenuItemToggle::activate() {
    if (!enabled_ || items_.empty()) return;
    // The step comes before the callback, which therefore sees the new choice: with two items the
    // index goes 0, 1, 0.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (auto item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (auto item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& i : items_) i->setEnabled(enabled);
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (items_.empty() || index >= items_.size()) return;
    // Only the chosen item is a child; the parent check covers the first call, when none is
    // attached yet. The old item is removed without cleanup, since items_ keeps it for later.
    if (auto current = getSelectedItem(); current && current->getParent() == this)
        removeChild(current, false);
    index_ = index;
    auto item = items_[index_];
    addChild(item);
    // The toggle takes the item's size and centres the item in it: one of 80 by 40 sits at (40,
    // 20).
    const Size s = item->getContentSize();
    setContentSize(s);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(s.width / 2, s.height / 2);
}

MenuItem::Ptr MenuItemToggle::getSelectedItem() const {
    if (index_ < items_.size()) return items_[index_];
    return nullptr;
}

}  // namespace eng
