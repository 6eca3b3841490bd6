#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

// One scripted input at an engine-clock time.
struct ScriptedInput {
    enum class Kind { Touch, BackKey, Background, Foreground, WebViewLink };
    double time = 0;
    Kind kind = Kind::Touch;
    Vec2 at;                     // touch: where it begins (design points)
    std::optional<Vec2> moveTo;  // touch: where it moves and ends, if it moves
    bool cancel = false;         // touch: cancelled instead of ended
    std::string url;             // web view link: the address followed
};

// Reads scripted input: "SECONDS EVENT" or "SECONDS:EVENT", where EVENT is
// "touch X Y", "touch X Y move X2 Y2" (either may end in "cancel"), "key back",
// "background", "foreground" or "webview link URL".
class InputScript {
public:
    static std::optional<ScriptedInput> parseLine(const std::string& line, std::string& error);
    // One event a line; blank lines and lines starting with '#' are skipped.
    // Appends to `out`; on a bad line names the file and line in `error`.
    static bool parseFile(const std::string& path, std::vector<ScriptedInput>& out, std::string& error);
};

}  // namespace eng
