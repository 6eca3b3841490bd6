/*
 * Reads scripted input from text, one event at a time or a whole file, into ScriptedInput values.
 * parseFile() loads the file through readWhole(), splits it into lines, skips blank and comment
 * lines and hands the rest to parseLine(), which is also the entry for a single event. parseLine()
 * cuts off the time, checks it with parseSeconds() and reads the event word by word. Failures
 * travel back as text, in `error` or as a returned reason that is empty on success.
 */
#include "engine/automation/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/automation/EventTrace.h"

namespace eng {
namespace {

// Digits, an optional fraction and an optional exponent, after a '-' where
// allowed; the whole text. strtod alone would also take blanks, hex, "inf"
// and "nan".
bool decimal(const std::string& s, bool minus) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i > from;
    };
    if (minus && i < s.size() && s[i] == '-') ++i;
    if (!digits()) return false;
    // The comma steps over the point before digits are looked for, so "5." fails here, while ".5"
    // has already failed for want of a leading digit.
    if (i < s.size() && s[i] == '.' && (++i, !digits())) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == s.size();
}

enum class Number { Ok, Malformed, OutOfRange };

Number parseCoordinate(const std::string& word, float& out) {
    if (!decimal(word, true)) return Number::Malformed;
    const double value = std::strtod(word.c_str(), nullptr);
    // `out` is left alone on failure. "1e999" passes decimal() and overflows to infinity in
    // strtod, which this comparison refuses.
    if (!(std::fabs(value) <= InputScript::kMaxCoordinate)) return Number::OutOfRange;
    out = static_cast<float>(value);
    return Number::Ok;
}

std::string tooLong(const std::string& line) {
    return "a line over " + std::to_string(InputScript::kMaxLineBytes) +
           " bytes: " + InputScript::excerpt(line);
}

// The whole of a regular file of at most kMaxFileBytes; otherwise why not.
std::string readWhole(const std::string& path, std::string& text) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    const std::string tooLarge = "over 1 MiB, more than a script holds";
    if (static_cast<std::size_t>(st.st_size) > InputScript::kMaxFileBytes) return tooLarge;
    // Should it have been swapped for a pipe meanwhile, the open does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    // The path may have changed since stat(), so the opened descriptor is checked itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) why = "not a regular file";
    char buffer[65536];
    while (why.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        const auto size = static_cast<std::size_t>(n);
        // The size from stat() can be outdated if the file grows, so the bytes read are counted
        // too, before they are appended.
        if (text.size() + size > InputScript::kMaxFileBytes) {
            why = tooLarge;
        } else {
            text.append(buffer, size);
        }
    }
    ::close(fd);
    return why;
}

}  // namespace

std::string InputScript::parseSeconds(const std::string& text, double& out) {
    // A minus sign is let through so that "-1" gets its own message. The wording returned here is
    // compared in parseLine(), so both must change together.
    if (!decimal(text, true)) return "not a time in seconds";
    out = std::strtod(text.c_str(), nullptr);
    if (text[0] == '-') return "a negative time";
    if (!(out <= kMaxSeconds)) return "too large, never reached (at most 1e9 seconds)";
    return {};
}

std::string InputScript::excerpt(const std::string& text) {
    constexpr int kShown = 80;
    std::size_t cut = 0;
    // Counted in characters: a cut never splits one.
    for (int characters = 0; cut < text.size(); ++cut) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The loop
        // stops on the first byte of character 81; a text of exactly 80 gets no dots.
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 && characters++ == kShown) break;
    }
    return EventTrace::quote(text.substr(0, cut)) + (cut < text.size() ? "..." : "");
}

std::optional<ScriptedInput> InputScript::parseLine(const std::string& line, std::string& error) {
    if (line.size() > kMaxLineBytes) {
        error = tooLong(line);
        return std::nullopt;
    }
    ScriptedInput input;
    // The first separator ends the time: "2.5:touch 100 200" gives 2.5 and "touch 100 200", and
    // later colons stay in the event. With no separator the function returns before `separator +
    // 1` is used.
    const std::size_t separator = line.find_first_of(": \t");
    const std::string why = separator == std::string::npos
                                ? "not a time in seconds"
                                : parseSeconds(line.substr(0, separator), input.time);
    if (!why.empty()) {
        error = why == "not a time in seconds" ? "no time in seconds at the start of " + excerpt(line)
                                               : why + " in " + excerpt(line);
        return std::nullopt;
    }
    std::istringstream in(line.substr(separator + 1));
    bool outOfRange = false;
    const auto point = [&](Vec2& p) {
        std::string x, y;
        if (!(in >> x >> y)) return false;
        // Both words are parsed before judging, so an out-of-range value in either one is reported
        // as such. Reading words, not numbers, makes "10px" malformed.
        const Number a = parseCoordinate(x, p.x), b = parseCoordinate(y, p.y);
        outOfRange = outOfRange || a == Number::OutOfRange || b == Number::OutOfRange;
        return a == Number::Ok && b == Number::Ok;
    };
    std::string word;
    in >> word;
    bool ok = true;
    if (word == "touch") {
        ok = point(input.at);
        std::string next;
        if (ok && in >> next && next == "move") {
            Vec2 to;
            ok = point(to);
            input.moveTo = to;
            // At the end of the line the read leaves `next` as it was; without the clear, "touch 1
            // 2 move 3 4" would keep "move" and be refused.
            next.clear();
            in >> next;
        }
        if (ok && next == "cancel") {
            input.cancel = true;
        } else if (!next.empty()) {
            ok = false;
        }
    } else if (word == "key") {
        input.kind = ScriptedInput::Kind::BackKey;
        ok = in >> word && word == "back";
    } else if (word == "background") {
        input.kind = ScriptedInput::Kind::Background;
    } else if (word == "foreground") {
        input.kind = ScriptedInput::Kind::Foreground;
    } else if (word == "webview") {
        input.kind = ScriptedInput::Kind::WebViewLink;
        ok = in >> word && word == "link" && in >> input.url;
    } else {
        ok = false;
    }
    std::string extra;
    if (outOfRange) {
        error = "a coordinate outside -100000 to 100000 design points in " + excerpt(line);
        return std::nullopt;
    }
    // A word left over spoils the line, as in "key back now".
    if (!ok || in >> extra) {
        error = "not an event: " + excerpt(line) +
                " (touch X Y [move X2 Y2] [cancel], key back, background, foreground, webview link URL)";
        return std::nullopt;
    }
    return input;
}

bool InputScript::parseFile(const std::string& path, std::vector<ScriptedInput>& out, std::string& error) {
    std::string text;
    if (const std::string why = readWhole(path, text); !why.empty()) {
        error = "cannot read script " + path + ": " + why;
        return false;
    }
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<ScriptedInput> input;
        // Checked before blanks and comments are skipped, so an overlong comment is refused as
        // well.
        if (line.size() > kMaxLineBytes) {
            error = tooLong(line);
        } else {
            const auto first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#') continue;
            input = parseLine(line.substr(first), error);
        }
        if (!input) {
            // Skipped lines count in the number, so it matches an editor's. Events from earlier
            // lines are already in `out`.
            error = path + ":" + std::to_string(number) + ": " + error + "; a line is \"SECONDS EVENT\"";
            return false;
        }
        out.push_back(*input);
    }
    return true;
}

}  // namespace eng
