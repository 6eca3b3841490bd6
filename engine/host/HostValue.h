#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class HostEnv;

// A handle to a host object (a class or a string) owned by one HostEnv.
enum class HostRef : std::uint32_t { Null = 0 };

// The host's boolean is a byte: 1 is true, 0 false, anything else is what a
// misbehaving host sent and callers only trust 1.
using HostBoolean = std::uint8_t;

// One argument or result crossing to or from a host method. monostate is a
// void result.
using HostValue = std::variant<std::monostate, HostBoolean, std::int32_t, float, HostRef>;

// What a host method does when called: it reads its string arguments and
// makes its string result through the environment it is handed.
using HostMethodBody = std::function<HostValue(HostEnv& env, const std::vector<HostValue>& args)>;

struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;
    HostMethodBody body;
};

// A method found by lookup. It keeps the method alive for the call, so a host
// replaced meanwhile does not pull it away.
using HostMethodId = std::shared_ptr<const HostMethod>;

}  // namespace eng
