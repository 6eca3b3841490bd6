/*
 * Formats the two counters for display, for example "(3/10)", or "(0/0)" while both are zero.
 */
#include "services/archive/ArchiveProgress.h"

#include <cstdio>

std::string ArchiveProgress::text() const {
    // Each counter is loaded once, so the comparison and the printed text use the same numbers.
    const int n = total.load();
    const int i = processed.load();
    if (n > 0 && n == i) return "(done)";
    char buf[32];
    std::snprintf(buf, sizeof(buf), "(%d/%d)", i, n);
    return buf;
}
