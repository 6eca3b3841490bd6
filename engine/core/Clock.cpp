/*
 * Keeps one Clock for the whole engine, built on first use.
 */
#include "engine/core/Clock.h"

namespace eng {

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

}  // namespace eng
