#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

// The engine's typed persistent key-value store: bool, int, float and string
// values under any key text (the empty key included). Kept as one JSON file
// in the writable directory; every change is written through at once, to a
// temporary file of the writer's own renamed over the old one, so a crash
// or another instance writing at the same time never leaves half a file.
// A file that cannot be parsed is moved aside (earlier copies kept,
// numbered) and the store starts empty. A path that is not a regular file
// (a directory, a FIFO) gives an empty store kept in memory only.
//
// A getter of one type on a value stored as another converts it:
//   stored bool   -> int/float 1 or 0, string "true" or "false"
//   stored int    -> bool (non-zero), float, string in decimal
//   stored float  -> bool (non-zero), int (truncated toward zero; the default
//                    when out of range), string (shortest text that reads back)
//   stored string -> bool: "true" / "false", else the number at its start is
//                    true when non-zero; int / float: the number at the start
//                    of the text. The default when the text gives none.
// Only the engine's thread uses the store.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    // Opens the default file on first use.
    static SettingsStore& shared();

    // Drops what is in memory and loads the file at path; an empty path
    // means kFileName in the writable directory.
    void open(const std::string& path = "");
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool defaultValue) const;
    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

private:
    using Value = std::variant<bool, int, float, std::string>;

    SettingsStore() = default;
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    void save() const;
    void moveAside(const char* reason) const;

    static constexpr int kMaxCorruptCopies = 1000;

    std::map<std::string, Value> values_;
    std::string path_;
    bool memoryOnly_ = false;
};

}  // namespace eng
