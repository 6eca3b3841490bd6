#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "engine/host/HostValue.h"

namespace eng {

// The methods a host offers, keyed by the exact (class path, name, signature)
// triple as given: nothing is trimmed or normalised, so "(Z)V" and "()V" are
// different methods and a near-miss path is a missing class.
class HostMethodRegistry {
public:
    // A class exists once it has a method or was added on its own.
    void addClass(const std::string& classPath);
    void add(const std::string& classPath, const std::string& name, const std::string& signature,
             HostMethodBody body);

    bool hasClass(const std::string& classPath) const;
    // Null when the class has no method of that name and signature.
    HostMethodId find(const std::string& classPath, const std::string& name,
                      const std::string& signature) const;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    mutable std::mutex mutex_;
    std::set<std::string> classes_;
    std::map<Key, HostMethodId> methods_;
};

}  // namespace eng
