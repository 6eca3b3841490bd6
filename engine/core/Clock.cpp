/*
 * Holds the one Clock, built on first use and shared.
 */
#include "engine/core/Clock.h"

namespace eng {

Clock& Clock::getInstance() {
    static Clock clock;
    return clock;
}

}  // namespace eng
