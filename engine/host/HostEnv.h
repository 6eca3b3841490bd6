#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/host/HostValue.h"

namespace eng {

class HostRuntime;

// One thread's view of the host: its local references (classes and strings
// made on this thread) and its pending exception. Classes and methods are
// looked up in whatever host is installed at the time of the lookup. Only its own thread uses
// it, so it needs no lock.
class HostEnv {
public:
    explicit HostEnv(const HostRuntime& runtime) : runtime_(runtime) {}

    // Null, with an exception pending, when the host has no such class.
    HostRef findClass(const std::string& classPath);
    // Null, with an exception pending, when the class has no static method of
    // that name and signature. Looked up afresh every time.
    HostMethodId getStaticMethodId(HostRef classRef, const std::string& name, const std::string& signature);

    HostRef newString(std::u16string text);
    // Null when the reference is not a live string.
    const std::u16string* stringChars(HostRef ref) const;
    void deleteLocalRef(HostRef ref);
    std::size_t localRefCount() const { return objects_.size(); }

    void callStaticVoidMethod(HostRef classRef, const HostMethodId& method,
                              const std::vector<HostValue>& args);
    HostBoolean callStaticBooleanMethod(HostRef classRef, const HostMethodId& method,
                                        const std::vector<HostValue>& args);
    std::int32_t callStaticIntMethod(HostRef classRef, const HostMethodId& method,
                                     const std::vector<HostValue>& args);
    float callStaticFloatMethod(HostRef classRef, const HostMethodId& method,
                                const std::vector<HostValue>& args);
    HostRef callStaticObjectMethod(HostRef classRef, const HostMethodId& method,
                                   const std::vector<HostValue>& args);

    // Host method bodies raise an exception with this; it stays pending until cleared.
    void throwNew(std::string message);
    bool exceptionCheck() const { return pending_.has_value(); }
    std::string pendingException() const { return pending_.value_or(""); }
    void exceptionClear() { pending_.reset(); }

private:
    struct ClassObject {
        std::string path;
    };
    using Object = std::variant<ClassObject, std::u16string>;

    HostRef store(Object object);
    HostValue call(HostRef classRef, const HostMethodId& method, const std::vector<HostValue>& args);

    const HostRuntime& runtime_;
    std::map<std::uint32_t, Object> objects_;
    std::uint32_t nextRef_ = 1;
    std::optional<std::string> pending_;
};

}  // namespace eng
