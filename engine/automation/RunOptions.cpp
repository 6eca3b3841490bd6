/*
 * Turns the command line into a RunOptions and checks that the files it names can be written.
 * parse() walks the arguments once, reads scripts as it meets them, and stops at the first mistake
 * with a message in `error`; then it compares times against the end of the run and sorts the timed
 * lists. checkOutputs() is a separate pass that looks at the file system without creating or
 * opening an output, and relies on the script paths parse() has kept. It belongs before the
 * outputs are opened, since opening the trace empties its file.
 */
#include "engine/automation/RunOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace eng {
namespace {

// SDL refuses larger windows, and the software GL driver reports this as its
// largest texture, viewport and renderbuffer.
constexpr long kMaxSide = 16384;

std::string shown(const std::string& value) { return InputScript::excerpt(value); }

// "SECONDS:PATH" for timed files.
bool parseTimedPath(const std::string& option, const std::string& v,
                    std::vector<std::pair<double, std::string>>& out, std::string& error) {
    // The first colon splits, so the path may hold more: "2.5:a:b.png" is 2.5 and "a:b.png". An
    // empty path is refused here, an empty time by parseSeconds().
    const std::size_t colon = v.find(':');
    if (colon == std::string::npos || colon + 1 == v.size()) {
        error = option + ": expected SECONDS:PATH, got " + shown(v);
        return false;
    }
    double s = 0;
    if (const std::string why = InputScript::parseSeconds(v.substr(0, colon), s); !why.empty()) {
        error = option + " " + shown(v) + ": " + why + " (expected SECONDS:PATH)";
        return false;
    }
    out.emplace_back(s, v.substr(colon + 1));
    return true;
}

// A window side: digits only; -1 when not, kMaxSide + 1 for any larger side.
long parseSide(const std::string& s) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    long side = 0;
    for (const char c : s) {
        side = side * 10 + (c - '0');
        // Leaving at the first value over the limit keeps a long row of digits from overflowing.
        // Zero is returned as 0, not -1, so the caller can tell a wrong size from wrong text.
        if (side > kMaxSide) return kMaxSide + 1;
    }
    return side;
}

// One file by its device and inode, or one path once links are resolved
// (for files not made yet).
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // equivalent() needs existing files, so outputs not made yet are compared by resolved path:
    // "out/./a.json" and "out/a.json" match. Paths that cannot be resolved count as different.
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// Character devices and pipes take any number of writers (/dev/null, a pipe
// handed down as /dev/fd/3): no output there overwrites another.
bool sharedSink(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && (fs::is_character_file(status) || fs::is_fifo(status));
}

// Empty when a file can be written at `path`; otherwise why not.
std::string unwritable(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "it is a folder";
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "shot.png" has no parent path and lands in the working directory.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    // An existing file must itself be writable; a new one needs the right to write and search its
    // folder. This is a look ahead, and the later open can still fail.
    if (fs::exists(path, ec) ? ::access(path.c_str(), W_OK) != 0
                             : ::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "not writable";
    }
    return {};
}

bool parseSeed(const std::string& s, std::optional<std::uint32_t>& out) {
    // Ten digits fit well within 64 bits, so strtoull cannot overflow and the range test decides:
    // 4294967295 passes, 4294967296 does not. Leading zeros count towards the ten. The optional
    // keeps seed 0 distinct from no seed.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 10) return false;
    const unsigned long long value = std::strtoull(s.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// Stable, so entries with equal times keep their command-line order. Automation::afterDraw()
// relies on ascending dumps: it stops at the first one not yet due.
template <typename T>
void sortByTime(std::vector<T>& items, double T::*time) {
    std::stable_sort(items.begin(), items.end(),
                     [time](const T& x, const T& y) { return x.*time < y.*time; });
}

}  // namespace

// The option names and the seed range in this text repeat what parse() and parseSeed() accept, and
// have to change with them.
const char* RunOptions::usage() {
    return "options:\n"
           "  --headless               draw offscreen, no window\n"
           "  --quit-after SECONDS     end after this much engine time\n"
           "  --screenshot SECONDS:PATH  write the frame at that engine time as PNG (repeatable)\n"
           "  --script FILE            scripted input, one \"SECONDS EVENT\" a line\n"
           "  --at SECONDS:EVENT       one scripted input (repeatable); EVENT is \"touch X Y\",\n"
           "                           \"touch X Y move X2 Y2\" (either may end in \"cancel\"), \"key "
           "back\",\n"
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a mistake after --help still fails.
            o.help = true;
        } else if (a == "--quit-after" || a == "--screenshot" || a == "--resources" || a == "--size" ||
                   a == "--script" || a == "--at" || a == "--trace" || a == "--dump" || a == "--seed" ||
                   a == "--scene") {
            if (!hasValue) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as it stands, even if it begins with dashes; advancing
            // `i` keeps it from being read as an option.
            const std::string& v = args[++i];
            if (a == "--quit-after") {
                double s = 0;
                if (const std::string why = InputScript::parseSeconds(v, s); !why.empty()) {
                    error = "--quit-after " + shown(v) + ": " + why;
                    return std::nullopt;
                }
                o.quitAfter = s;
            } else if (a == "--screenshot" || a == "--dump") {
                if (!parseTimedPath(a, v, a == "--dump" ? o.dumps : o.screenshots, error))
                    return std::nullopt;
            } else if (a == "--script") {
                if (!InputScript::parseFile(v, o.inputs, error)) return std::nullopt;
                // Kept for checkOutputs(), which refuses an output that would overwrite a script.
                o.scripts.push_back(v);
            } else if (a == "--at") {
                auto input = InputScript::parseLine(v, error);
                if (!input) {
                    error = "--at: " + error + "; expected SECONDS:EVENT";
                    return std::nullopt;
                }
                o.inputs.push_back(*input);
            } else if (a == "--trace") {
                o.trace = v;
            } else if (a == "--seed") {
                if (!parseSeed(v, o.seed)) {
                    error = "--seed: not a whole number from 0 to 4294967295: " + shown(v);
                    return std::nullopt;
                }
            } else if (a == "--scene") {
                o.scene = v;
            } else if (a == "--resources") {
                o.resources = v;
            } else {
                const std::size_t x = v.find('x');
                // Without an 'x' the whole text goes to the width and the height becomes -1;
                // "10x20x30" fails too, as "20x30" is not digits alone.
                const long w = parseSide(v.substr(0, x));
                const long h = x == std::string::npos ? -1 : parseSide(v.substr(x + 1));
                if (w < 0 || h < 0) {
                    error = "--size: expected WxH in pixels, got " + shown(v);
                    return std::nullopt;
                }
                // Numbers of the right form but the wrong size: "0x600" lands here. Past this test
                // both sides fit an int.
                if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
                    error = "--size: each side is 1 to 16384 pixels, got " + shown(v);
                    return std::nullopt;
                }
                o.width = static_cast<int>(w);
                o.height = static_cast<int>(h);
            }
        } else {
            error = "unknown option: " + shown(a);
            return std::nullopt;
        }
    }
    // Done after the loop because --quit-after may follow the options it limits. With an end at 5
    // s, a dump at 5 is accepted and one at 6 refused; the 1e-9 margin is the one afterDraw()
    // allows for dumps.
    if (o.quitAfter) {
        for (const auto* timed : {&o.screenshots, &o.dumps}) {
            for (const auto& [time, path] : *timed) {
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
    sortByTime(o.screenshots, &Timed::first);
    sortByTime(o.dumps, &Timed::first);
    sortByTime(o.inputs, &ScriptedInput::time);
    return o;
}

bool RunOptions::checkOutputs(std::string& error) const {
    struct Output {
        std::string option;
        std::string path;
        const char* what;
    };
    std::vector<Output> outputs;
    if (!trace.empty()) outputs.push_back({"--trace", trace, "trace"});
    for (const auto& [time, path] : screenshots) outputs.push_back({"--screenshot", path, "screenshot"});
    for (const auto& [time, path] : dumps) outputs.push_back({"--dump", path, "dump"});
    for (const Output& out : outputs) {
        if (const std::string why = unwritable(out.path); !why.empty()) {
            error = out.option + " " + out.path + ": cannot be written, " + why;
            return false;
        }
    }
    for (const Output& out : outputs) {
        for (const std::string& script : scripts) {
            // Shared sinks get no exception here: parseFile() takes regular files alone, so a
            // script is not one.
            if (!sameFile(out.path, script)) continue;
            error = out.option + " " + out.path + " is the --script file: the " + out.what +
                    " would overwrite it";
            return false;
        }
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Testing the first of a pair is enough, since a match means the second is the same sink.
        // For ordinary files, two dumps to one path are refused even at different times.
        if (sharedSink(outputs[i].path)) continue;
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (!sameFile(outputs[i].path, outputs[j].path)) continue;
            error = outputs[i].option + " " + outputs[i].path + " and " + outputs[j].option + " " +
                    outputs[j].path + " name one file: one would overwrite the other";
            return false;
        }
    }
    return true;
}

}  // namespace eng
