#include "engine/media/RunOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

bool parseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && out >= 0;
}

// "SECONDS:PATH" for timed files.
bool parseTimedPath(const std::string& option, const std::string& v, std::vector<std::pair<double, std::string>>& out,
                    std::string& error) {
    const std::size_t colon = v.find(':');
    double s = 0;
    if (colon == std::string::npos || colon + 1 == v.size() || !parseSeconds(v.substr(0, colon), s)) {
        error = option + ": expected SECONDS:PATH, got " + v;
        return false;
    }
    out.emplace_back(s, v.substr(colon + 1));
    return true;
}

bool parseSeed(const std::string& s, std::optional<std::uint32_t>& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 10) return false;
    const unsigned long long value = std::strtoull(s.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

template <typename T>
void sortByTime(std::vector<T>& items, double T::*time) {
    std::stable_sort(items.begin(), items.end(), [time](const T& x, const T& y) { return x.*time < y.*time; });
}

}  // namespace

const char* RunOptions::usage() {
    return "options:\n"
           "  --headless               draw offscreen, no window\n"
           "  --quit-after SECONDS     end after this much engine time\n"
           "  --screenshot SECONDS:PATH  write the frame at that engine time as PNG (repeatable)\n"
           "  --script FILE            scripted input, one \"SECONDS EVENT\" a line\n"
           "  --at SECONDS:EVENT       one scripted input (repeatable); EVENT is \"touch X Y\",\n"
           "                           \"touch X Y move X2 Y2\", \"key back\", \"background\" or \"foreground\"\n"
           "  --trace FILE             write every event with its engine time to FILE\n"
           "  --dump SECONDS:FILE      write the running scene's node tree as JSON (repeatable)\n"
           "  --seed N                 seed every random source with N (0 to 4294967295)\n"
           "  --resources DIR          resource root\n"
           "  --size WxH               window size in pixels (default 1152x864)\n"
           "  --help                   this text\n";
}

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quit-after" || a == "--screenshot" || a == "--resources" || a == "--size" ||
                   a == "--script" || a == "--at" || a == "--trace" || a == "--dump" || a == "--seed") {
            if (!hasValue) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            if (a == "--quit-after") {
                double s = 0;
                if (!parseSeconds(v, s)) {
                    error = "--quit-after: not a time in seconds: " + v;
                    return std::nullopt;
                }
                o.quitAfter = s;
            } else if (a == "--screenshot" || a == "--dump") {
                if (!parseTimedPath(a, v, a == "--dump" ? o.dumps : o.screenshots, error)) return std::nullopt;
            } else if (a == "--script") {
                if (!InputScript::parseFile(v, o.inputs, error)) return std::nullopt;
            } else if (a == "--at") {
                auto input = InputScript::parseLine(v, error);
                if (!input) {
                    error = "--at: " + error;
                    return std::nullopt;
                }
                o.inputs.push_back(*input);
            } else if (a == "--trace") {
                o.trace = v;
            } else if (a == "--seed") {
                if (!parseSeed(v, o.seed)) {
                    error = "--seed: not a whole number from 0 to 4294967295: " + v;
                    return std::nullopt;
                }
            } else if (a == "--resources") {
                o.resources = v;
            } else {
                int w = 0, h = 0;
                char tail = 0;
                if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) {
                    error = "--size: expected WxH, got " + v;
                    return std::nullopt;
                }
                o.width = w;
                o.height = h;
            }
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    using Timed = std::pair<double, std::string>;
    sortByTime(o.screenshots, &Timed::first);
    sortByTime(o.dumps, &Timed::first);
    sortByTime(o.inputs, &ScriptedInput::time);
    return o;
}

}  // namespace eng
