#pragma once
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"

namespace eng {

// Holds menu items and takes a touch only when it starts on a visible, enabled
// item; the item is activated when the touch ends on it.
class Menu : public Node {
public:
    using Ptr = std::shared_ptr<Menu>;
    static Ptr create(const std::vector<MenuItem::Ptr>& items);

    bool init() override;
    std::string typeName() const override { return "Menu"; }
    void addItem(const MenuItem::Ptr& item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    MenuItem::Ptr itemForTouch(Vec2 world) const;
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);

    bool enabled_ = true;
    MenuItem::Ptr selected_;
    TouchListener::Ptr listener_;
};

}  // namespace eng
