/*
 * Keeps a table from numeric handle to class or string, and resolves classes and methods through
 * the runtime's current host. The typed call methods share call(), which notifies the observer
 * before it runs the method's body, and then pick their own type out of the result. Calls neither
 * check nor clear a pending exception.
 */
#include "engine/host/HostEnv.h"

#include "engine/host/HostRuntime.h"

namespace eng {
namespace {

// A void result or another type gives the fallback, without conversion: an int32_t 1 from a body
// called as boolean reads as 0.
template <typename T>
T resultAs(const HostValue& value, T fallback) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    return fallback;
}

}  // namespace

// Ids start at 1, keeping 0 for Null, and a delete does not free one for reuse: with 1 to 3 made
// and 2 deleted, the next is 4.
HostRef HostEnv::store(Object object) {
    const std::uint32_t id = nextRef_++;
    objects_.emplace(id, std::move(object));
    return static_cast<HostRef>(id);
}

HostRef HostEnv::findClass(const std::string& classPath) {
    // The local shared_ptr keeps this host alive if another thread installs a new one between the
    // two tests.
    auto host = runtime_.host();
    if (!host || !host->hasClass(classPath)) {
        throwNew("class not found: " + classPath);
        return HostRef::Null;
    }
    return store(ClassObject{classPath});
}

HostMethodId HostEnv::getStaticMethodId(HostRef classRef, const std::string& name,
                                        const std::string& signature) {
    auto it = objects_.find(static_cast<std::uint32_t>(classRef));
    // A dead reference, or one to a string, leaves cls null and ends in the same exception as an
    // unknown method.
    const ClassObject* cls = it == objects_.end() ? nullptr : std::get_if<ClassObject>(&it->second);
    auto host = runtime_.host();
    HostMethodId method = (cls && host) ? host->find(cls->path, name, signature) : nullptr;
    if (!method) throwNew("no static method " + name + signature);
    return method;
}

HostRef HostEnv::newString(std::u16string text) { return store(std::move(text)); }

// The pointer lasts until the reference is deleted; map nodes stay put when others are added.
const std::u16string* HostEnv::stringChars(HostRef ref) const {
    auto it = objects_.find(static_cast<std::uint32_t>(ref));
    return it == objects_.end() ? nullptr : std::get_if<std::u16string>(&it->second);
}

void HostEnv::deleteLocalRef(HostRef ref) { objects_.erase(static_cast<std::uint32_t>(ref)); }

HostValue HostEnv::call(HostRef classRef, const HostMethodId& method, const std::vector<HostValue>& args) {
    if (!method || !method->body || objects_.count(static_cast<std::uint32_t>(classRef)) == 0) return {};
    runtime_.notifyCall(
        {method->classPath.c_str(), method->name.c_str(), method->signature.c_str(), true, this, &args});
    return method->body(*this, args);
}

void HostEnv::callStaticVoidMethod(HostRef classRef, const HostMethodId& method,
                                   const std::vector<HostValue>& args) {
    call(classRef, method, args);
}

HostBoolean HostEnv::callStaticBooleanMethod(HostRef classRef, const HostMethodId& method,
                                             const std::vector<HostValue>& args) {
    return resultAs<HostBoolean>(call(classRef, method, args), 0);
}

std::int32_t HostEnv::callStaticIntMethod(HostRef classRef, const HostMethodId& method,
                                          const std::vector<HostValue>& args) {
    return resultAs<std::int32_t>(call(classRef, method, args), 0);
}

float HostEnv::callStaticFloatMethod(HostRef classRef, const HostMethodId& method,
                                     const std::vector<HostValue>& args) {
    return resultAs<float>(call(classRef, method, args), 0.0f);
}

HostRef HostEnv::callStaticObjectMethod(HostRef classRef, const HostMethodId& method,
                                        const std::vector<HostValue>& args) {
    return resultAs<HostRef>(call(classRef, method, args), HostRef::Null);
}

void HostEnv::throwNew(std::string message) { pending_ = std::move(message); }

}  // namespace eng
