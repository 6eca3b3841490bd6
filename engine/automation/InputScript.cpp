/*
 * Turns script text into ScriptedInput values, one per line. parseFile strips each line down to
 * its event and hands it to parseLine, which reads the time, picks the kind from the first word
 * and checks that word's arguments. A failure at either level returns through the error string,
 * with parseFile adding the file and line number.
 */
#include "engine/automation/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// The whole word must be a number: "12" passes, "12px" fails because strtof stops at the 'p'.
bool parseNumber(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end && *end == '\0';
}

bool parsePoint(std::istringstream& in, Vec2& out) {
    std::string x, y;
    return static_cast<bool>(in >> x >> y) && parseNumber(x, out.x) && parseNumber(y, out.y);
}

}  // namespace

std::optional<ScriptedInput> InputScript::parseLine(const std::string& line, std::string& error) {
    const char* start = line.c_str();
    char* end = nullptr;
    ScriptedInput input;
    input.time = std::strtod(start, &end);
    // A lone "3" fails here since its next character is the terminator. That guarantees a
    // separator at end, so reading from end + 1 stays inside the string.
    if (end == start || std::isnan(input.time) || (*end != ':' && *end != ' ' && *end != '\t')) {
        error = "no time in seconds at the start of \"" + line + "\"";
        return std::nullopt;
    }
    if (input.time < 0) {
        error = "a negative time in \"" + line + "\"";
        return std::nullopt;
    }
    std::istringstream in(end + 1);
    std::string word;
    in >> word;
    bool ok = true;
    if (word == "touch") {
        ok = parsePoint(in, input.at);
        std::string next;
        if (ok && in >> next && next == "move") {
            Vec2 to;
            ok = parsePoint(in, to);
            input.moveTo = to;
            // A failed read leaves the string as it was, so without this "touch 1 2 move 3 4"
            // would still hold "move" and be refused below.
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
    // Leftover words make the line bad, so "background 5" is refused.
    if (!ok || in >> extra) {
        error = "not an event: \"" + line + "\" (touch X Y [move X2 Y2] [cancel], key back, background, foreground, webview link URL)";
        return std::nullopt;
    }
    return input;
}

bool InputScript::parseFile(const std::string& path, std::vector<ScriptedInput>& out, std::string& error) {
    // A folder opens as a stream too; it is as unreadable as a missing file.
    std::error_code ec;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, ec)) file.open(path);
    if (!file.is_open()) {
        error = "cannot read script " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Files with CRLF line ends leave a '\r' that getline keeps.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        // Skipped lines still count, so the reported number matches the file.
        if (first == std::string::npos || line[first] == '#') continue;
        auto input = parseLine(line.substr(first), error);
        if (!input) {
            error = path + ":" + std::to_string(number) + ": " + error + "; a line is \"SECONDS EVENT\"";
            return false;
        }
        // Events keep the file's order, and those read before a bad line stay in out.
        out.push_back(*input);
    }
    return true;
}

}  // namespace eng
