#pragma once
#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace eng {

class Node;

// Runs every node's actions, in the order they were added. An action waits
// while its node is not running and gets its first step in the frame after
// it was added (or after its node starts running). An action object already
// held for a node is refused (with a log line) until it is done or stopped.
class ActionManager {
public:
    void add(const ActionPtr& action, const std::shared_ptr<Node>& target);
    void removeAllFromTarget(const Node* target);
    void remove(const ActionPtr& action);
    void removeByTag(int tag, const Node* target);
    int countForTarget(const Node* target) const;
    void update(double dt);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Node> target;
        const Node* key = nullptr;
        ActionPtr action;
        bool started = false;
        bool removed = false;
    };
    void compact();

    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace eng
