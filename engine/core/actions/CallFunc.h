/*
 * Wraps a plain function as an instant action for use between other steps.
 */
#pragma once
#include <functional>

#include "engine/core/Action.h"

namespace eng {

// Calls a function at once.
class CallFunc : public InstantAction {
public:
    using Ptr = std::shared_ptr<CallFunc>;
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    static Ptr create(std::function<void()> fn);
    void execute() override;

private:
    // May be empty; execute() checks before calling.
    std::function<void()> fn_;
};

}  // namespace eng
