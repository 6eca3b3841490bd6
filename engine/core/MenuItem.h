#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

// An item of a Menu. Activation calls the callback with the item as sender.
class MenuItem : public Node {
public:
    using Ptr = std::shared_ptr<MenuItem>;
    using Callback = std::function<void(Node* sender)>;

    MenuItem();
    static Ptr create(Callback callback = {});
    std::string typeName() const override { return "MenuItem"; }

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's box in its parent's space.
    Rect rect() const;

protected:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An image button: normal, pressed and disabled image nodes, each placed at the
// button's bottom-left; the content size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    using Ptr = std::shared_ptr<MenuItemSprite>;
    static Ptr create(const Node::Ptr& normal, const Node::Ptr& pressed, const Node::Ptr& disabled,
                      Callback callback = {});
    std::string typeName() const override { return "MenuItemSprite"; }

    void setNormalImage(const Node::Ptr& image);
    void setSelectedImage(const Node::Ptr& image);
    void setDisabledImage(const Node::Ptr& image);
    const Node::Ptr& getNormalImage() const { return normal_; }
    const Node::Ptr& getSelectedImage() const { return pressed_; }
    const Node::Ptr& getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node::Ptr& slot, const Node::Ptr& image);
    void updateImagesVisibility();

    Node::Ptr normal_;
    Node::Ptr pressed_;
    Node::Ptr disabled_;
};

// A two-or-more-state switch over items. Activation moves to the next index
// first and then calls the callback; setting the index from code calls nothing.
class MenuItemToggle : public MenuItem {
public:
    using Ptr = std::shared_ptr<MenuItemToggle>;
    static Ptr create(const std::vector<MenuItem::Ptr>& items, Callback callback = {});
    std::string typeName() const override { return "MenuItemToggle"; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return index_; }
    MenuItem::Ptr getSelectedItem() const;
    const std::vector<MenuItem::Ptr>& getSubItems() const { return items_; }

private:
    std::vector<MenuItem::Ptr> items_;
    unsigned int index_ = 0;
};

}  // namespace eng
