#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>

namespace eng {

// The engine's typed persistent key-value store: bool, int, float and string
// values under any key text (the empty key included). Kept as one JSON file
// in the writable directory; every change is written through at once, to a
// temporary file of the writer's own renamed over the old one, so a crash
// or another instance writing at the same time never leaves half a file.
// Several instances may share the file. A save takes an exclusive flock on
// the file's folder, reads the file as it is then and writes it back with
// only the keys this process changed since its last successful save, so a
// change made by another instance stays unless this one sets that key too.
// The getters keep this process's own view.
// A file that cannot be parsed is moved aside (earlier copies kept,
// numbered); at a load the store starts empty, at a save this process's
// whole view is written. A path that exists but cannot be opened or read, or
// is not a regular file (a directory, a FIFO, a link to itself, no read
// permission), is never written over: from then on the store is kept in
// memory only.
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
    static SettingsStore& getInstance();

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
    using Values = std::map<std::string, Value>;
    enum class FileState { Missing, Unusable, Corrupt, Read };

    SettingsStore() = default;
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    void save();
    // Reads the file into out; what is wrong with it goes to why.
    FileState readFile(Values& out, std::string& why) const;
    bool writeFile(const Values& values) const;
    void moveAside(const char* reason, bool atLoad) const;
    void keepInMemory(const std::string& why, bool atLoad);

    static constexpr int kMaxCorruptCopies = 1000;

    Values values_;
    // Keys given a new value since the last successful save.
    std::set<std::string> changed_;
    std::string path_;
    bool memoryOnly_ = false;
};

}  // namespace eng
