#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/HostMethodRegistry.h"

namespace eng {

// One call that reached a recorded method. Arguments are written as text:
// strings as their UTF-8 (a dead reference as "<null>"), ints in decimal,
// booleans as "true"/"false" (any other byte in decimal), floats by %g.
struct RecordedHostCall {
    std::string classPath;
    std::string name;
    std::string signature;
    std::vector<std::string> args;
    std::thread::id thread;
    double time = 0;
};

// A host for tests: the methods it is given record every call and answer
// what they were told to. It does not know what the app expects.
class RecordingHost {
public:
    // Makes a fresh recording host and installs it in the host runtime.
    static std::shared_ptr<RecordingHost> install();

    // A method that records its calls and then runs `answer` (void when empty).
    void add(const std::string& classPath, const std::string& name, const std::string& signature,
             HostMethodBody answer = {});
    void addClass(const std::string& classPath) { registry_->addClass(classPath); }

    static HostMethodBody returnsBoolean(HostBoolean value);
    static HostMethodBody returnsInt(std::int32_t value);
    static HostMethodBody returnsFloat(float value);
    // nullopt answers a null string.
    static HostMethodBody returnsText(std::optional<std::string> value);
    static HostMethodBody throws(std::string message);

    std::vector<RecordedHostCall> calls() const;
    // "name signature" of each call, in order: the shape most tests check.
    std::vector<std::string> callNames() const;
    void clearCalls();

    const std::shared_ptr<HostMethodRegistry>& registry() const { return registry_; }

private:
    // Shared with the recorded methods, which may outlive this object in an
    // installed registry.
    struct CallLog {
        std::mutex mutex;
        std::vector<RecordedHostCall> calls;
    };
    std::shared_ptr<HostMethodRegistry> registry_ = std::make_shared<HostMethodRegistry>();
    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
};

}  // namespace eng
