/*
 * Runs a stored function when the action executes; an empty one does nothing.
 */
#include "engine/core/actions/CallFunc.h"

namespace eng {

CallFunc::Ptr CallFunc::create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }

void CallFunc::execute() {
    if (fn_) fn_();
}

}  // namespace eng
