#pragma once
#include <cstdarg>
#include <functional>
#include <string>

namespace eng {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// Engine-wide logging. Messages go to stderr unless a sink is installed
// (tests capture with one). Callers pass outside text as an argument to
// "%s", never as the format.
class Log {
public:
    using Sink = std::function<void(LogPriority, const std::string& tag, const std::string& message)>;

    static void write(LogPriority priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void writeV(LogPriority priority, const char* tag, const char* format, va_list args);

    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink setSink(Sink sink);
    // Extra observer that sees every line as well (the automation trace).
    static void setObserver(Sink observer);
    // "V", "D", "I", "W" or "E", as lines on stderr begin.
    static const char* priorityLetter(LogPriority priority);
};

}  // namespace eng

#define ENG_LOGD(tag, ...) ::eng::Log::write(::eng::LogPriority::Debug, tag, __VA_ARGS__)
#define ENG_LOGI(tag, ...) ::eng::Log::write(::eng::LogPriority::Info, tag, __VA_ARGS__)
#define ENG_LOGW(tag, ...) ::eng::Log::write(::eng::LogPriority::Warn, tag, __VA_ARGS__)
#define ENG_LOGE(tag, ...) ::eng::Log::write(::eng::LogPriority::Error, tag, __VA_ARGS__)
