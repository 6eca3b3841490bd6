/*
 * Wraps each added method's answer in a body that first writes the call, with its arguments as
 * text, to a shared log. install() puts only the inner registry into the runtime; calls then
 * arrive through HostEnv, and tests read copies of the log under its mutex.
 */
#include "engine/host/RecordingHost.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/host/HostEnv.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/TextCodec.h"

namespace eng {
namespace {

std::string describe(const HostEnv& env, const HostValue& value) {
    if (const HostRef* ref = std::get_if<HostRef>(&value)) {
        const std::u16string* chars = env.stringChars(*ref);
        // A class reference is not a string, so it gets the same text as a dead one.
        return chars ? TextCodec::utf16ToUtf8(*chars) : "<null>";
    }
    if (const HostBoolean* b = std::get_if<HostBoolean>(&value)) {
        return *b == 1 ? "true" : *b == 0 ? "false" : std::to_string(*b);
    }
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buffer[32];
        // Six significant digits: 0.5 gives 0.5 and 1234567 gives 1.23457e+06, well inside the
        // buffer.
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(*f));
        return buffer;
    }
    return "<void>";
}

}  // namespace

std::shared_ptr<RecordingHost> RecordingHost::install() {
    auto host = std::make_shared<RecordingHost>();
    HostRuntime::getInstance().setHost(host->registry_);
    return host;
}

void RecordingHost::add(const std::string& classPath, const std::string& name, const std::string& signature,
                        HostMethodBody answer) {
    registry_->add(
        classPath, name, signature,
        [log = log_, classPath, name, signature, answer](HostEnv& env, const std::vector<HostValue>& args) {
            RecordedHostCall call{
                classPath, name, signature, {}, std::this_thread::get_id(), Clock::getInstance().now()};
            // Turned into text now, because the caller may delete the references once the call
            // returns.
            for (const HostValue& arg : args) call.args.push_back(describe(env, arg));
            {
                // The lock ends before answer runs, so an answer may use calls() or another
                // recorded method without locking the mutex twice.
                std::lock_guard<std::mutex> lock(log->mutex);
                log->calls.push_back(std::move(call));
            }
            return answer ? answer(env, args) : HostValue{};
        });
}

HostMethodBody RecordingHost::returnsBoolean(HostBoolean value) {
    // The byte is passed on unchanged, so a test can also answer with a value such as 2.
    return [value](HostEnv&, const std::vector<HostValue>&) -> HostValue { return value; };
}

HostMethodBody RecordingHost::returnsInt(std::int32_t value) {
    return [value](HostEnv&, const std::vector<HostValue>&) -> HostValue { return value; };
}

HostMethodBody RecordingHost::returnsFloat(float value) {
    return [value](HostEnv&, const std::vector<HostValue>&) -> HostValue { return value; };
}

HostMethodBody RecordingHost::returnsText(std::optional<std::string> value) {
    return [value](HostEnv& env, const std::vector<HostValue>&) -> HostValue {
        if (!value) return HostRef::Null;
        // Each call makes a new string in the calling environment, since a reference belongs to
        // one HostEnv; malformed UTF-8 answers an empty string, not Null.
        auto utf16 = TextCodec::utf8ToUtf16(*value);
        return env.newString(utf16 ? *utf16 : std::u16string());
    };
}

// The void result makes a typed call return its fallback, 0 or Null, while the message stays
// pending in the environment.
HostMethodBody RecordingHost::throws(std::string message) {
    return [message](HostEnv& env, const std::vector<HostValue>&) -> HostValue {
        env.throwNew(message);
        return {};
    };
}

std::vector<RecordedHostCall> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(log_->mutex);
    return log_->calls;
}

std::vector<std::string> RecordingHost::callNames() const {
    std::lock_guard<std::mutex> lock(log_->mutex);
    std::vector<std::string> names;
    for (const auto& call : log_->calls) names.push_back(call.name + " " + call.signature);
    return names;
}

void RecordingHost::clearCalls() {
    std::lock_guard<std::mutex> lock(log_->mutex);
    log_->calls.clear();
}

}  // namespace eng
