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

}  // namespace

const char* RunOptions::usage() {
    return "options:\n"
           "  --headless               draw offscreen, no window\n"
           "  --quit-after SECONDS     end after this much engine time\n"
           "  --screenshot SECONDS:PATH  write the frame at that engine time as PNG (repeatable)\n"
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
        } else if (a == "--quit-after" || a == "--screenshot" || a == "--resources" || a == "--size") {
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
            } else if (a == "--screenshot") {
                const std::size_t colon = v.find(':');
                double s = 0;
                if (colon == std::string::npos || colon + 1 == v.size() || !parseSeconds(v.substr(0, colon), s)) {
                    error = "--screenshot: expected SECONDS:PATH, got " + v;
                    return std::nullopt;
                }
                o.screenshots.emplace_back(s, v.substr(colon + 1));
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
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    return o;
}

}  // namespace eng
