/*
 * Makes shared delay actions; the timing itself is left to IntervalAction.
 */
#include "engine/core/actions/DelayTime.h"

namespace eng {

DelayTime::Ptr DelayTime::create(double duration) { return std::make_shared<DelayTime>(duration); }

}  // namespace eng
