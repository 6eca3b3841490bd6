#pragma once
#include <string>

namespace eng {

// The app's version text, taken from the build's project version.
class AppVersion {
public:
    static std::string text();
};

}  // namespace eng
