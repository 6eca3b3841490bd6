/*
 * Turns a typed C++ call into one static host method call and brings the answer back as a plain
 * value. Each public call names its result kind and goes through run(), which builds the signature
 * from the arguments, looks the method up, converts the arguments, calls and cleans up. The caller
 * then takes its typed value out of the Outcome or falls back to a default. No state is kept
 * between calls, and a failure reaches the caller only as that default.
 */
#include "bridge/HostStaticCall.h"

#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"

namespace {

// The five listed kinds return inside the switch; the V after it gives a value outside them a code
// too.
const char* resultCode(HostStaticCall::Result result) {
    switch (result) {
        case HostStaticCall::Result::Void: return HostStaticCall::kVoid;
        case HostStaticCall::Result::Bool: return HostStaticCall::kBool;
        case HostStaticCall::Result::Int: return HostStaticCall::kInt;
        case HostStaticCall::Result::Float: return HostStaticCall::kFloat;
        case HostStaticCall::Result::Text: return HostStaticCall::kText;
    }
    return HostStaticCall::kVoid;
}

// Numbers and booleans come back in value, a string in text; a void call fills neither.
struct Outcome {
    eng::HostValue value;
    std::string text;
};

// Lookup, argument strings, the call by result kind, then release of every
// reference the call made. Any failure leaves the outcome empty.
Outcome run(const char* classPath, const char* method, std::initializer_list<HostStaticCall::Arg> args,
            HostStaticCall::Result result) {
    // Built from the same list that fills the values below, so the types looked up and the values
    // passed agree in number and order.
    const std::string signature = HostStaticCall::signature(args, result);
    eng::HostMethodInfo info;
    // This return comes before any argument string is made, so it skips the releases at the end.
    if (!eng::HostBridge::getStaticMethodInfo(info, classPath, method, signature.c_str())) {
        eng::HostBridge::reportError(classPath, method, signature.c_str());
        return {};
    }
    std::vector<eng::HostValue> values;
    values.reserve(args.size());
    for (const auto& arg : args) {
        switch (arg.kind()) {
            case HostStaticCall::Arg::Kind::Text:
                values.emplace_back(eng::HostBridge::newString(info, arg.text()));
                break;
            case HostStaticCall::Arg::Kind::Int: values.emplace_back(std::int32_t{arg.intValue()}); break;
            case HostStaticCall::Arg::Kind::Bool:
                values.emplace_back(static_cast<eng::HostBoolean>(arg.boolValue() ? 1 : 0));
                break;
        }
    }

    eng::HostEnv& env = *info.env;
    Outcome out;
    // Stays Null for every kind but Text, which is how the release below knows whether there is an
    // object to give back.
    eng::HostRef returned = eng::HostRef::Null;
    switch (result) {
        case HostStaticCall::Result::Void:
            env.callStaticVoidMethod(info.classRef, info.methodId, values);
            break;
        case HostStaticCall::Result::Bool:
            out.value = env.callStaticBooleanMethod(info.classRef, info.methodId, values);
            break;
        case HostStaticCall::Result::Int:
            out.value = env.callStaticIntMethod(info.classRef, info.methodId, values);
            break;
        case HostStaticCall::Result::Float:
            out.value = env.callStaticFloatMethod(info.classRef, info.methodId, values);
            break;
        case HostStaticCall::Result::Text:
            returned = env.callStaticObjectMethod(info.classRef, info.methodId, values);
            out.text = eng::HostBridge::toText(&env, returned);
            break;
    }
    // The exception is logged, then cleared so that it does not stay pending, and whatever the
    // call returned is dropped. The releases below still run. Null names are logged as empty
    // because %s needs a real string.
    if (env.exceptionCheck()) {
        ENG_LOGE(eng::HostBridge::kTag, "Host method %s %s%s raised: %s", classPath ? classPath : "",
                 method ? method : "", signature.c_str(), env.pendingException().c_str());
        env.exceptionClear();
        out = {};
    }

    env.deleteLocalRef(info.classRef);
    if (returned != eng::HostRef::Null) env.deleteLocalRef(returned);
    eng::HostBridge::releaseLocals(info);
    return out;
}

// Falls back when the variant holds another type than T, so T has to match what run() stored for
// that result kind.
template <typename T>
T valueOr(const Outcome& out, T fallback) {
    const T* v = std::get_if<T>(&out.value);
    return v ? *v : fallback;
}

}  // namespace

const char* HostStaticCall::Arg::code() const {
    switch (kind_) {
        case Kind::Text: return kText;
        case Kind::Int: return kInt;
        case Kind::Bool: return kBool;
    }
    return kText;
}

// A text and an int with a Bool result give "(Ljava/lang/String;I)Z"; no arguments with Void give
// "()V".
std::string HostStaticCall::signature(std::initializer_list<Arg> args, Result result) {
    std::string signature = "(";
    for (const auto& arg : args) signature += arg.code();
    signature += ")";
    signature += resultCode(result);
    return signature;
}

void HostStaticCall::callVoid(const char* classPath, const char* method, std::initializer_list<Arg> args) {
    run(classPath, method, args, Result::Void);
}

bool HostStaticCall::callBool(const char* classPath, const char* method, std::initializer_list<Arg> args) {
    // An answer of 2 gives false, and so does a failed call, through the fallback 0.
    return valueOr<eng::HostBoolean>(run(classPath, method, args, Result::Bool), 0) == 1;
}

int HostStaticCall::callInt(const char* classPath, const char* method, std::initializer_list<Arg> args) {
    // A 0 may be the host's answer or a failed call; the two look alike to the caller.
    return valueOr<std::int32_t>(run(classPath, method, args, Result::Int), 0);
}

float HostStaticCall::callFloat(const char* classPath, const char* method, std::initializer_list<Arg> args) {
    return valueOr<float>(run(classPath, method, args, Result::Float), 0.0f);
}

std::string HostStaticCall::callText(const char* classPath, const char* method,
                                     std::initializer_list<Arg> args) {
    return run(classPath, method, args, Result::Text).text;
}
