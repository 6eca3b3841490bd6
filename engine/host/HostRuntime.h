#pragma once
#include <memory>
#include <mutex>

#include "engine/host/HostEnv.h"
#include "engine/host/HostMethodRegistry.h"

namespace eng {

// Stands in for the mobile host's runtime: which host is installed, and the
// environment of each thread that talks to it. The desktop host is installed
// at start; tests install a recording one.
class HostRuntime {
public:
    static HostRuntime& instance();

    // Null leaves no host at all: every thread is then without an environment.
    void setHost(std::shared_ptr<HostMethodRegistry> host);
    std::shared_ptr<HostMethodRegistry> host() const;
    void useDesktopHost();

    // The calling thread's environment, attached on first use; null when no
    // host is installed.
    HostEnv* currentEnv();

private:
    HostRuntime();
    mutable std::mutex mutex_;
    std::shared_ptr<HostMethodRegistry> host_;
};

}  // namespace eng
