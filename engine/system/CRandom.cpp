/*
 * Forwards to rand() and srand(), and keeps the replaceable clock in a function-local static that
 * is built on first use.
 */
#include "engine/system/CRandom.h"

#include <cstdlib>
#include <utility>

namespace eng {

namespace {
CRandom::TimeSource& timeSource() {
    static CRandom::TimeSource source;
    return source;
}
}  // namespace

int CRandom::next() { return std::rand(); }

int CRandom::max() { return RAND_MAX; }

void CRandom::seed(unsigned value) { std::srand(value); }

void CRandom::seedFromClock() {
    const TimeSource& source = timeSource();
    // The wall clock counts in seconds, so seeding twice within one second restarts the same
    // sequence.
    seed(static_cast<unsigned>(source ? source() : std::time(nullptr)));
}

void CRandom::setTimeSource(TimeSource source) { timeSource() = std::move(source); }

void CRandom::reset() {
    seed(1);
    setTimeSource({});
}

}  // namespace eng
