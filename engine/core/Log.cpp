/*
 * Formats log lines and hands them to an observer, then to the installed sink or, without one, to
 * stderr. Both receivers live in slots guarded by one mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// Function-local statics are built on first use, so logging works even from constructors of other
// static objects.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& sinkSlot() {
    static Log::Sink s;
    return s;
}
Log::Sink& observerSlot() {
    static Log::Sink s;
    return s;
}

}  // namespace

const char* Log::priorityLetter(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warn: return "W";
        case LogPriority::Error: return "E";
    }
    return "?";
}

void Log::write(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeV(priority, tag, format, args);
    va_end(args);
}

void Log::writeV(LogPriority priority, const char* tag, const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the second pass still
    // has args intact. For "x=%d" with 42 it returns 4, and the buffer needs 5 for the terminator.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    // A formatting error gives a negative count; the line is then still delivered, with an empty
    // message.
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        message.assign(buffer.data(), static_cast<size_t>(needed));
    }
    const std::string tagText = tag ? tag : "";

    Sink sink;
    Sink observer;
    {
        // The lock covers only the copying. The mutex is not recursive, so a sink that logs or
        // calls setSink would deadlock if it were called under it.
        std::lock_guard<std::mutex> lock(logMutex());
        sink = sinkSlot();
        observer = observerSlot();
    }
    if (observer) observer(priority, tagText, message);
    if (sink) {
        sink(priority, tagText, message);
    } else {
        std::lock_guard<std::mutex> lock(logMutex());
        std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(priority), tagText.c_str(), message.c_str());
    }
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    Sink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

void Log::setObserver(Sink observer) {
    std::lock_guard<std::mutex> lock(logMutex());
    observerSlot() = std::move(observer);
}

}  // namespace eng
