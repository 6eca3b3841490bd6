#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/host/HostEnv.h"
#include "engine/host/HostMethodRegistry.h"

namespace eng {

// One static host call as an observer sees it: the lookup's triple, and for a
// found method the environment and arguments of the call (valid during the
// notice only).
struct HostCallNotice {
    const char* classPath = "";
    const char* method = "";
    const char* signature = "";
    bool found = false;
    const HostEnv* env = nullptr;
    const std::vector<HostValue>* args = nullptr;
};

// Stands in for the mobile host's runtime: which host is installed, and the
// environment of each thread that talks to it. The desktop host is installed
// at start; tests install a recording one.
class HostRuntime {
public:
    static HostRuntime& getInstance();

    // Null leaves no host at all: every thread is then without an environment.
    void setHost(std::shared_ptr<HostMethodRegistry> host);
    std::shared_ptr<HostMethodRegistry> host() const;
    void useDesktopHost();

    // The calling thread's environment, attached on first use; null when no
    // host is installed.
    HostEnv* currentEnv();

    // Sees every call and every failed lookup (the automation trace); empty removes it.
    using CallObserver = std::function<void(const HostCallNotice&)>;
    void setCallObserver(CallObserver observer);
    void notifyCall(const HostCallNotice& notice) const;

private:
    HostRuntime();
    mutable std::mutex mutex_;
    std::shared_ptr<HostMethodRegistry> host_;
    CallObserver observer_;
};

}  // namespace eng
