/*
 * Turns property-list XML into a tree of Plist values by recursive descent. parse makes one Reader
 * over the text, steps past an outer plist tag and hands the first value tag to value, which calls
 * itself for whatever dicts and arrays hold. The steps share one position that only moves forward,
 * so each must leave it just behind what it consumed. A failure at any depth comes back as false
 * and ends as an empty optional, so no half-read tree reaches the caller.
 */
#include "engine/media/Plist.h"

namespace eng {

// A forward-only reader over tags and text; no attributes are needed.
class Plist::Reader {
public:
    // Keeps a reference, not a copy: the string has to outlive the reader, as it does inside
    // parse.
    explicit Reader(const std::string& s) : s_(s) {}

    // Next tag name ("dict", "/dict", "true/"), skipping declarations and comments.
    bool nextTag(std::string& name) {
        while (true) {
            const std::size_t open = s_.find('<', pos_);
            if (open == std::string::npos) return false;
            // A comment ends at its own end mark, not at the first '>', since it may hold whole
            // tags.
            if (s_.compare(open, 4, "<!--") == 0) {
                const std::size_t end = s_.find("-->", open);
                if (end == std::string::npos) return false;
                pos_ = end + 3;
                continue;
            }
            const std::size_t close = s_.find('>', open);
            if (close == std::string::npos) return false;
            pos_ = close + 1;
            if (s_[open + 1] == '?' || s_[open + 1] == '!') continue;
            std::string inner = s_.substr(open + 1, close - open - 1);
            const bool selfClosing = !inner.empty() && inner.back() == '/';
            // The slash comes off before the name is cut and goes back on after: "true /" becomes
            // "true ", then "true", then "true/".
            if (selfClosing) inner.pop_back();
            const std::size_t space = inner.find_first_of(" \t\r\n");
            name = inner.substr(0, space);
            if (selfClosing) name += "/";
            return true;
        }
    }

    // Text up to the closing tag of `name`, entities decoded.
    bool textUntil(const std::string& name, std::string& out) {
        const std::string closing = "</" + name + ">";
        const std::size_t end = s_.find(closing, pos_);
        if (end == std::string::npos) return false;
        // Decoded only after the end is found; decoded first, an escaped closing tag in the text
        // would end it early.
        out = decode(s_.substr(pos_, end - pos_));
        pos_ = end + closing.size();
        return true;
    }

    // The opening tag has already been consumed, and `out` must be fresh because children are
    // appended to it.
    bool value(const std::string& tag, Plist& out) {
        if (tag == "dict/" || tag == "array/") {
            out.kind_ = tag == "dict/" ? Kind::Dict : Kind::Array;
            return true;
        }
        if (tag == "true/" || tag == "false/") {
            out.kind_ = Kind::Boolean;
            out.text_ = tag == "true/" ? "true" : "false";
            return true;
        }
        if (tag == "string" || tag == "integer" || tag == "real") {
            out.kind_ = tag == "string" ? Kind::String : tag == "integer" ? Kind::Integer : Kind::Real;
            return textUntil(tag, out.text_);
        }
        if (tag == "dict") {
            out.kind_ = Kind::Dict;
            std::string t;
            while (nextTag(t)) {
                if (t == "/dict") return true;
                if (t != "key") return false;
                std::string key;
                // Reading the key also passes its closing tag, so the next tag is the value's. A
                // "/dict" there is refused by value.
                if (!textUntil("key", key) || !nextTag(t)) return false;
                Plist v;
                if (!value(t, v)) return false;
                out.entries_.emplace_back(std::move(key), std::move(v));
            }
            // The text ran out before the closing tag.
            return false;
        }
        if (tag == "array") {
            out.kind_ = Kind::Array;
            std::string t;
            while (nextTag(t)) {
                if (t == "/array") return true;
                Plist v;
                if (!value(t, v)) return false;
                out.items_.push_back(std::move(v));
            }
            return false;
        }
        return false;
    }

private:
    // One pass, never rescanned: "&amp;lt;" gives "&lt;", not "<". An '&' that starts none of the
    // five is copied as it stands.
    static std::string decode(const std::string& in) {
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        for (std::size_t i = 0; i < in.size();) {
            bool matched = false;
            if (in[i] == '&') {
                for (const auto& [entity, ch] : kEntities) {
                    const std::size_t n = std::char_traits<char>::length(entity);
                    if (in.compare(i, n, entity) == 0) {
                        out += ch;
                        i += n;
                        matched = true;
                        break;
                    }
                }
            }
            if (!matched) out += in[i++];
        }
        return out;
    }

    const std::string& s_;
    std::size_t pos_ = 0;
};

std::optional<Plist> Plist::parse(const std::string& xml) {
    Reader reader(xml);
    std::string tag;
    if (!reader.nextTag(tag)) return std::nullopt;
    if (tag == "plist" && !reader.nextTag(tag)) return std::nullopt;
    Plist root;
    if (!reader.value(tag, root)) return std::nullopt;
    return root;
}

// Linear search; of duplicate keys the first in the file wins. The pointer is into this value's
// own storage.
const Plist* Plist::find(const std::string& key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) return &v;
    }
    return nullptr;
}

}  // namespace eng
