#include "engine/system/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/system/XdgUrlOpener.h"

namespace eng {

namespace {
std::unique_ptr<UrlOpener>& slot() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
}  // namespace

UrlOpener& UrlOpener::getInstance() {
    auto& opener = slot();
    if (!opener) opener = std::make_unique<XdgUrlOpener>();
    return *opener;
}

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) { slot() = std::move(opener); }

bool UrlOpener::isAcceptable(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
    if (control) return false;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (startsWithNoCase(url, prefix) && url.size() > prefix.size()) return true;
    }
    return false;
}

bool UrlOpener::open(const std::string& url) {
    if (!isAcceptable(url)) {
        // The address itself stays out of the log: it may hold line breaks.
        ENG_LOGW("UrlOpener", "refused a web address (%zu bytes): only plain http and https addresses open",
                 url.size());
        return false;
    }
    return launch(url);
}

}  // namespace eng
