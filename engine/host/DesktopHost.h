#pragma once
#include <memory>

#include "engine/host/HostMethodRegistry.h"

namespace eng {

// The host on a desktop: only the methods the app calls while it runs, each
// answering with a log line. No ad is ever shown and nothing is ever ready;
// everything else is missing and takes the failed-lookup path.
class DesktopHost {
public:
    static constexpr const char* kTag = "DesktopHost";
    static std::shared_ptr<HostMethodRegistry> create();
};

}  // namespace eng
