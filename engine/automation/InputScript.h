#pragma once
#include <cstddef>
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
    // Bounds on what is read, so a wrong file named as a script is refused
    // instead of filling memory or the terminal.
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Far beyond any run, well before one frame's step is lost in the clock's precision.
    static constexpr double kMaxSeconds = 1e9;
    // Beyond any screen in design points.
    static constexpr double kMaxCoordinate = 100000;

    static std::optional<ScriptedInput> parseLine(const std::string& line, std::string& error);
    // One event a line; blank lines and lines starting with '#' are skipped.
    // Appends to `out`; on a bad line names the file and line in `error`. Only
    // a regular file is read (a pipe or device could block or never end).
    static bool parseFile(const std::string& path, std::vector<ScriptedInput>& out, std::string& error);

    // Empty when `text` is a time the clock reaches (digits, an optional
    // fraction and an optional exponent; 0 to 1e9 s); otherwise what is wrong with it.
    static std::string parseSeconds(const std::string& text, double& out);
    // What a message shows of text it was given: at most the first 80
    // characters, quoted as the trace quotes text, "..." after a cut.
    static std::string excerpt(const std::string& text);
};

}  // namespace eng
