#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A property-list value: what frame atlases are described in. Only the XML
// form, and only what the atlas format uses (dict, array, string, numbers, booleans).
class Plist {
public:
    enum class Kind { String, Integer, Real, Boolean, Dict, Array };

    // Empty on malformed input.
    static std::optional<Plist> parse(const std::string& xml);

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }  // strings and numbers as written
    bool boolean() const { return kind_ == Kind::Boolean && text_ == "true"; }
    const Plist* find(const std::string& key) const;
    const std::vector<std::pair<std::string, Plist>>& entries() const { return entries_; }
    const std::vector<Plist>& items() const { return items_; }

private:
    class Reader;
    Kind kind_ = Kind::String;
    std::string text_;
    std::vector<std::pair<std::string, Plist>> entries_;  // dict, in file order
    std::vector<Plist> items_;                            // array
};

}  // namespace eng
