#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// UTF-8 <-> UTF-16 for text crossing to the host.
class TextCodec {
public:
    // nullopt when the bytes are not well-formed UTF-8 (overlong forms,
    // surrogates and values past U+10FFFF included).
    static std::optional<std::u16string> utf8ToUtf16(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string utf16ToUtf8(std::u16string_view text);
};

}  // namespace eng
