/*
 * Keeps a set of class paths beside the method map, so a class can exist without methods; one
 * mutex guards both, so threads may register and look up concurrently.
 */
#include "engine/host/HostMethodRegistry.h"

namespace eng {

void HostMethodRegistry::addClass(const std::string& classPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.insert(classPath);
}

void HostMethodRegistry::add(const std::string& classPath, const std::string& name,
                             const std::string& signature, HostMethodBody body) {
    // Built before the lock is taken, so these string copies do not hold up lookups.
    auto method = std::make_shared<const HostMethod>(HostMethod{classPath, name, signature, std::move(body)});
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.insert(classPath);
    // Adding the same triple again replaces the entry; a caller holding the earlier HostMethodId
    // still runs the earlier body.
    methods_[Key{classPath, name, signature}] = std::move(method);
}

bool HostMethodRegistry::hasClass(const std::string& classPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return classes_.count(classPath) != 0;
}

HostMethodId HostMethodRegistry::find(const std::string& classPath, const std::string& name,
                                      const std::string& signature) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = methods_.find(Key{classPath, name, signature});
    return it == methods_.end() ? nullptr : it->second;
}

}  // namespace eng
