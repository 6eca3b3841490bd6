#pragma once
#include <string>
#include <vector>

#include "engine/host/HostEnv.h"
#include "engine/host/HostValue.h"

namespace eng {

// What a successful lookup hands the caller, and the strings made for this
// one call (each call keeps its own list, so calls on two threads never
// share one).
struct HostMethodInfo {
    HostEnv* env = nullptr;
    HostRef classRef = HostRef::Null;
    HostMethodId methodId;
    std::vector<HostRef> locals;
};

// The steps a static host call is built from: lookup, text both ways, release
// of the call's references, and the failure report.
class HostBridge {
public:
    static constexpr const char* kTag = "HostBridge";

    // On failure logs the reason, clears the exception the lookup left and
    // returns false with `info` untouched.
    static bool getStaticMethodInfo(HostMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);
    // A host string recorded in info.locals; null and malformed UTF-8 give "".
    static HostRef newString(HostMethodInfo& info, const char* text);
    // "" for a null or dead reference and for a thread without environment.
    static std::string toText(const HostEnv* env, HostRef string);
    // Releases every string recorded for the call and empties the list.
    static void releaseLocals(HostMethodInfo& info);
    static void reportError(const char* classPath, const char* methodName, const char* signature);
};

}  // namespace eng
