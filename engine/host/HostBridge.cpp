/*
 * Does the bookkeeping of a static host call around the calling thread's HostEnv. A lookup fills
 * the HostMethodInfo, argument strings are then made through it and listed in it, and after the
 * call that list is released. The class reference is not on the list, so releaseLocals does not
 * delete it.
 */
#include "engine/host/HostBridge.h"

#include "engine/core/Log.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/TextCodec.h"

namespace eng {
namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

bool HostBridge::getStaticMethodInfo(HostMethodInfo& info, const char* classPath, const char* methodName,
                                     const char* signature) {
    HostEnv* env = HostRuntime::getInstance().currentEnv();
    if (!env) {
        ENG_LOGE(kTag, "No host environment on this thread");
        return false;
    }
    const HostRef classRef = env->findClass(orEmpty(classPath));
    if (classRef == HostRef::Null) {
        ENG_LOGE(kTag, "Host class not found: %s", orEmpty(classPath));
        // The failed lookup left an exception pending on this thread's environment, where later
        // checks would still see it.
        env->exceptionClear();
        return false;
    }
    HostMethodId method = env->getStaticMethodId(classRef, orEmpty(methodName), orEmpty(signature));
    if (!method) {
        ENG_LOGE(kTag, "Host static method not found: %s %s", orEmpty(methodName), orEmpty(signature));
        env->exceptionClear();
        // The class was stored before the method lookup failed; its reference would otherwise stay
        // in the environment's table.
        env->deleteLocalRef(classRef);
        return false;
    }
    info.env = env;
    info.classRef = classRef;
    info.methodId = std::move(method);
    return true;
}

HostRef HostBridge::newString(HostMethodInfo& info, const char* text) {
    auto utf16 = TextCodec::utf8ToUtf16(orEmpty(text));
    // Malformed text still yields a live, empty string rather than Null.
    const HostRef ref = info.env->newString(utf16 ? std::move(*utf16) : std::u16string());
    info.locals.push_back(ref);
    return ref;
}

std::string HostBridge::toText(const HostEnv* env, HostRef string) {
    if (!env) return "";
    const std::u16string* chars = env->stringChars(string);
    return chars ? TextCodec::utf16ToUtf8(*chars) : std::string();
}

void HostBridge::releaseLocals(HostMethodInfo& info) {
    if (!info.env) return;
    for (HostRef ref : info.locals) info.env->deleteLocalRef(ref);
    info.locals.clear();
}

void HostBridge::reportError(const char* classPath, const char* methodName, const char* signature) {
    // Observers get the failure with found false and no environment or arguments, as no call took
    // place.
    HostRuntime::getInstance().notifyCall(
        {orEmpty(classPath), orEmpty(methodName), orEmpty(signature), false, nullptr, nullptr});
    ENG_LOGE(kTag, "Failed to find static java method. Class name: %s, method name: %s, signature: %s ",
             orEmpty(classPath), orEmpty(methodName), orEmpty(signature));
}

}  // namespace eng
