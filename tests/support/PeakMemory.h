#pragma once
#include <fstream>
#include <string>

namespace kaltest {

// The process's peak resident memory so far (VmHWM), in kB; -1 where it cannot be read.
inline long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

}  // namespace kaltest
