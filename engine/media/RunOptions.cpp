/*
 * Turns the command-line arguments into a RunOptions value, or into one line of text in `error`
 * when something is wrong. parse reads the arguments once from left to right, then makes the
 * checks that need all of them together, and last puts the timed lists in time order, so options
 * can be given in any order. checkOutputs is a separate step that asks the file system about the
 * screenshot and dump paths of a parsed value. The helpers above parse each handle one kind of
 * value and leave the wording about the option to their caller.
 */
#include "engine/media/RunOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace eng {
namespace {

// Far beyond any run, well before one frame's step is lost in the clock's precision.
constexpr double kMaxSeconds = 1e9;

// Empty when `s` is a time the clock reaches; otherwise what is wrong with it.
std::string parseSeconds(const std::string& s, double& out) {
    // strtod stops at the first character it can't use, so `end` must sit on the terminator: "2.5"
    // passes and "2.5s" is refused. For an empty string `end` stays null, which is why the empty
    // test has to come before *end is read.
    char* end = nullptr;
    out = s.empty() ? 0 : std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || std::isnan(out)) return "not a time in seconds";
    if (out < 0) return "a negative time";
    // strtod also reads "inf", which passes the tests above and is caught here. Exactly 1e9 is
    // still accepted.
    if (!(out <= kMaxSeconds)) return "too large, never reached (at most 1e9 seconds)";
    return {};
}

// "SECONDS:PATH" for timed files.
bool parseTimedPath(const std::string& option, const std::string& v, std::vector<std::pair<double, std::string>>& out,
                    std::string& error) {
    // The first colon splits, so the path may hold more of them: "2.5:a:b.png" gives 2.5 and
    // "a:b.png". An empty path is refused here, an empty time by parseSeconds.
    const std::size_t colon = v.find(':');
    if (colon == std::string::npos || colon + 1 == v.size()) {
        error = option + ": expected SECONDS:PATH, got " + v;
        return false;
    }
    double s = 0;
    if (const std::string why = parseSeconds(v.substr(0, colon), s); !why.empty()) {
        error = option + " " + v + ": " + why + " (expected SECONDS:PATH)";
        return false;
    }
    out.emplace_back(s, v.substr(colon + 1));
    return true;
}

// equivalent sees through links and different spellings but needs files that exist, and a trace
// file may not exist yet. The fallback compares paths, resolving the part that exists and
// normalizing the rest. A path that can't be resolved counts as a different file.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// Empty when a file can be written at `path`; otherwise why not.
std::string unwritable(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "it is a folder";
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "shot.png" has no parent path and is checked against the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    // An existing file must itself be writable. A new one needs write and search permission on its
    // folder. Nothing is created or opened by the check.
    if (fs::exists(path, ec) ? ::access(path.c_str(), W_OK) != 0 : ::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "not writable";
    }
    return {};
}

bool parseSeed(const std::string& s, std::optional<std::uint32_t>& out) {
    // Only digits get through, because strtoull would also take a sign or leading spaces. Ten
    // characters are enough for 4294967295 and can't overflow the 64-bit value; 4294967296 also
    // has ten and fails the range test below.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 10) return false;
    const unsigned long long value = std::strtoull(s.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// The member pointer lets one function sort both pairs (by first) and scripted inputs (by time).
// The sort is stable, so items with the same time keep the order in which they were given.
template <typename T>
void sortByTime(std::vector<T>& items, double T::*time) {
    std::stable_sort(items.begin(), items.end(), [time](const T& x, const T& y) { return x.*time < y.*time; });
}

}  // namespace

// The numbers in this text are written by hand: the seed range has to agree with parseSeed, and
// the default size with the initial width and height in RunOptions.
const char* RunOptions::usage() {
    return "options:\n"
           "  --headless               draw offscreen, no window\n"
           "  --quit-after SECONDS     end after this much engine time\n"
           "  --screenshot SECONDS:PATH  write the frame at that engine time as PNG (repeatable)\n"
           "  --script FILE            scripted input, one \"SECONDS EVENT\" a line\n"
           "  --at SECONDS:EVENT       one scripted input (repeatable); EVENT is \"touch X Y\",\n"
           "                           \"touch X Y move X2 Y2\" (either may end in \"cancel\"), \"key back\",\n"
           "                           \"background\", \"foreground\" or \"webview link URL\"\n"
           "  --trace FILE             write every event with its engine time to FILE\n"
           "  --dump SECONDS:FILE      write the running scene's node tree as JSON (repeatable)\n"
           "  --seed N                 seed every random source with N (0 to 4294967295)\n"
           "  --resources DIR          resource root\n"
           "  --size WxH               window size in pixels (default 1152x864)\n"
           "  --scene NAME             open this scene first\n"
           "  --help                   this text\n";
}

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    std::vector<std::string> scripts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quit-after" || a == "--screenshot" || a == "--resources" || a == "--size" ||
                   a == "--script" || a == "--at" || a == "--trace" || a == "--dump" || a == "--seed" ||
                   a == "--scene") {
            // The next argument is taken as the value whatever it looks like: "--trace --headless"
            // names a trace file "--headless". Stepping `i` below keeps the loop from reading it
            // again as an option.
            if (!hasValue) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            if (a == "--quit-after") {
                double s = 0;
                if (const std::string why = parseSeconds(v, s); !why.empty()) {
                    error = "--quit-after " + v + ": " + why;
                    return std::nullopt;
                }
                o.quitAfter = s;
            } else if (a == "--screenshot" || a == "--dump") {
                if (!parseTimedPath(a, v, a == "--dump" ? o.dumps : o.screenshots, error)) return std::nullopt;
            } else if (a == "--script") {
                if (!InputScript::parseFile(v, o.inputs, error)) return std::nullopt;
                // Remembered for the comparison with --trace after the loop, since --trace may
                // come later on the line.
                scripts.push_back(v);
            } else if (a == "--at") {
                auto input = InputScript::parseLine(v, error);
                if (!input) {
                    // parseLine has left its reason in `error`; it is wrapped here with the
                    // option's name.
                    error = "--at: " + error + "; expected SECONDS:EVENT";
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
            } else if (a == "--scene") {
                o.scene = v;
            } else if (a == "--resources") {
                o.resources = v;
            } else {
                // The last branch handles --size, the one name in the list above without a test of
                // its own. A new option with a value needs both an entry in that list and its own
                // branch, or its value would be read as a size.
                int w = 0, h = 0;
                char tail = 0;
                // The %c is there to catch trailing text: "800x600" fills two fields and passes,
                // "800x600px" fills three and is refused.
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
    for (const std::string& script : scripts) {
        if (!o.trace.empty() && sameFile(o.trace, script)) {
            error = "--trace " + o.trace + " is the --script file: the trace would overwrite it";
            return std::nullopt;
        }
    }
    if (o.quitAfter) {
        for (const auto* timed : {&o.screenshots, &o.dumps}) {
            for (const auto& [time, path] : *timed) {
                // The small allowance lets a file due at the quit time itself pass despite
                // rounding: with --quit-after 5, a screenshot at 5 is kept and one at 6 is an
                // error.
                if (time <= *o.quitAfter + 1e-9) continue;
                char at[64];
                std::snprintf(at, sizeof at, "%g s, after --quit-after %g s", time, *o.quitAfter);
                error = (timed == &o.dumps ? "--dump " : "--screenshot ") + path + " at " + at +
                        ": it would never be written";
                return std::nullopt;
            }
        }
    }
    using Timed = std::pair<double, std::string>;
    // Times from several options, in whatever order they were given, become one timeline per list.
    sortByTime(o.screenshots, &Timed::first);
    sortByTime(o.dumps, &Timed::first);
    sortByTime(o.inputs, &ScriptedInput::time);
    return o;
}

// Stops at the first path that can't be written, screenshots before dumps. With neither asked for,
// the result is true.
bool RunOptions::checkOutputs(std::string& error) const {
    for (const auto* timed : {&screenshots, &dumps}) {
        for (const auto& [time, path] : *timed) {
            if (const std::string why = unwritable(path); !why.empty()) {
                error = (timed == &dumps ? "--dump " : "--screenshot ") + path + ": cannot be written, " + why;
                return false;
            }
        }
    }
    return true;
}

}  // namespace eng
