/*
 * Holds the installed host and the call observer under one mutex, and gives each calling thread a
 * HostEnv of its own.
 */
#include "engine/host/HostRuntime.h"

#include "engine/host/DesktopHost.h"

namespace eng {

HostRuntime& HostRuntime::getInstance() {
    static HostRuntime runtime;
    return runtime;
}

HostRuntime::HostRuntime() : host_(DesktopHost::create()) {}

void HostRuntime::setHost(std::shared_ptr<HostMethodRegistry> host) {
    std::lock_guard<std::mutex> lock(mutex_);
    host_ = std::move(host);
}

std::shared_ptr<HostMethodRegistry> HostRuntime::host() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return host_;
}

void HostRuntime::useDesktopHost() { setHost(DesktopHost::create()); }

HostEnv* HostRuntime::currentEnv() {
    thread_local std::unique_ptr<HostEnv> env;
    // Checked on each request, so removing the host also cuts off threads that already have an
    // environment; that environment and its references are kept.
    if (!host()) return nullptr;
    if (!env) env = std::make_unique<HostEnv>(*this);
    return env.get();
}

void HostRuntime::setCallObserver(CallObserver observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    observer_ = std::move(observer);
}

void HostRuntime::notifyCall(const HostCallNotice& notice) const {
    CallObserver observer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied so that the observer runs unlocked and may itself call setHost or host(), which
        // take the same non-recursive mutex.
        observer = observer_;
    }
    if (observer) observer(notice);
}

}  // namespace eng
