#pragma once
#include <memory>
#include <string>

namespace eng {

// Opens a web address in the system browser. Only "http" and "https"
// addresses go out; one that starts with "-" or holds a control character
// is refused with a log line, whatever the backend.
class UrlOpener {
public:
    static UrlOpener& getInstance();
    // Replaces the shared opener (null brings back the default).
    static void install(std::unique_ptr<UrlOpener> opener);

    static bool isAcceptable(const std::string& url);

    virtual ~UrlOpener() = default;
    // True when the address was handed to the browser.
    bool open(const std::string& url);

protected:
    // Called with accepted addresses only.
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace eng
