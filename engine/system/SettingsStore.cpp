/*
 * Keeps typed settings in a sorted map and mirrors them to one JSON file. Opening clears the map
 * and fills it from disk; getters look a key up and convert the stored variant with a visitor,
 * falling back to the caller's default. A setter that changes something rewrites the whole file
 * before it returns. memoryOnly_, decided afresh by each load, turns that writing off. A failed
 * write is logged, not reported to the caller.
 */
#include "engine/system/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {

namespace {
const char* const kTag = "SettingsStore";

// Without a precision, to_chars writes the shortest text that reads back to the same float,
// whatever the locale: 0.1f gives "0.1". Infinities and NaN become "inf" and "nan".
std::string floatText(float value) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, result.ptr);
}

// Text after the number is ignored, so "12px" gives 12. from_chars skips neither spaces nor a plus
// sign, so " 12" and "+12" fail, as does a number out of T's range.
template <class T>
bool leadingNumber(const std::string& text, T& out) {
    return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc();
}

// Converting a floating value outside int's range is undefined behaviour, so the range is tested
// before the cast. The test is done in double, which holds both limits exactly; a float would
// round 2147483647 up to 2147483648.
bool truncatedInt(double value, int& out) {
    if (!std::isfinite(value)) return false;
    const double t = std::trunc(value);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(t);
    return true;
}

// Text is matched exactly, then tried as a number: "0.0" is false, "2x" is true, "TRUE" gives the
// fallback.
struct ToBool {
    bool fallback;
    bool operator()(bool v) const { return v; }
    bool operator()(int v) const { return v != 0; }
    bool operator()(float v) const { return v != 0.0f; }
    bool operator()(const std::string& v) const {
        if (v == "true") return true;
        if (v == "false") return false;
        double number = 0;
        return leadingNumber(v, number) ? number != 0.0 : fallback;
    }
};

// Text is parsed as an integer, not as a float cut short: "3.9" gives 3 because parsing stops at
// the dot, and "1e3" gives 1.
struct ToInt {
    int fallback;
    int operator()(bool v) const { return v ? 1 : 0; }
    int operator()(int v) const { return v; }
    int operator()(float v) const {
        int out = 0;
        return truncatedInt(v, out) ? out : fallback;
    }
    int operator()(const std::string& v) const {
        int out = 0;
        return leadingNumber(v, out) ? out : fallback;
    }
};

// from_chars also reads "inf" and "nan", which is how the texts stored by setFloat come back as
// floats. Large ints may be rounded: 16777217 becomes 16777216.
struct ToFloat {
    float fallback;
    float operator()(bool v) const { return v ? 1.0f : 0.0f; }
    float operator()(int v) const { return static_cast<float>(v); }
    float operator()(float v) const { return v; }
    float operator()(const std::string& v) const {
        float out = 0;
        return leadingNumber(v, out) ? out : fallback;
    }
};

// Needs no fallback, since every stored kind has a text form.
struct ToString {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return floatText(v); }
    std::string operator()(const std::string& v) const { return v; }
};

// Each writer has its own temporary file beside the target, so several
// instances saving at once never rename one another's half-written file.
int createTemporary(const std::string& target, std::string& name) {
    // The process id keeps processes apart and the counter keeps the tries of one process apart,
    // as in "settings.json.tmp.4242.1".
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
        // O_EXCL makes the open fail when the name exists, so a file left by an earlier process
        // with the same id is never reused; the next number is tried instead. Other errors return
        // at once with errno set for save.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// write may take only part of the text, so each round goes on from the bytes already done. A call
// interrupted by a signal is repeated.
bool writeWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before save renames the file; otherwise a power cut could leave
    // the final name on incomplete contents.
    return ::fsync(fd) == 0;
}

// Reads the whole file; false (errno set) when it cannot be opened. A FIFO
// or device is opened without waiting and reported through `regular`.
bool readFile(const std::string& path, std::string& text, bool& regular) {
    // Without O_NONBLOCK, opening a FIFO would block until some process opened it for writing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The check uses the open descriptor rather than the path, so it describes the very file that
    // is read below.
    regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    text.clear();
    char buffer[4096];
    ssize_t n = 0;
    while (regular && ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}
}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    // path_ is empty only before the first open, so a file chosen later through open() stays in
    // use.
    if (store.path_.empty()) store.open();
    return store;
}

void SettingsStore::open(const std::string& path) {
    path_ = path.empty() ? FileUtils::getInstance().getWritablePath() + kFileName : path;
    // load only adds keys, so the values of the previous file must go first.
    values_.clear();
    load();
}

const SettingsStore::Value* SettingsStore::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    const Value* v = find(key);
    return v ? std::visit(ToBool{defaultValue}, *v) : defaultValue;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    const Value* v = find(key);
    return v ? std::visit(ToInt{defaultValue}, *v) : defaultValue;
}

float SettingsStore::getFloat(const std::string& key, float defaultValue) const {
    const Value* v = find(key);
    return v ? std::visit(ToFloat{defaultValue}, *v) : defaultValue;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    const Value* v = find(key);
    return v ? std::visit(ToString{}, *v) : defaultValue;
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }
void SettingsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void SettingsStore::setFloat(const std::string& key, float value) {
    // JSON has no infinities or NaN: those are kept as their text, which the
    // float getter reads back.
    if (std::isfinite(value)) set(key, value);
    else set(key, floatText(value));
}

// Variants are equal only when both kind and value match: setting int 1 over a stored true counts
// as a change and rewrites the file, while setting the same int again costs no disk access.
void SettingsStore::set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    save();
}

void SettingsStore::load() {
    memoryOnly_ = false;
    std::string text;
    bool regular = false;
    if (!readFile(path_, text, regular)) return;  // no file yet: an empty store
    if (!regular) {
        // A directory, FIFO or device is not ours to replace.
        memoryOnly_ = true;
        ENG_LOGE(kTag, "settings file %s is not a regular file; starting with defaults, changes kept for this run only",
                 path_.c_str());
        return;
    }
    rapidjson::Document doc;
    // An empty file is a parse error to RapidJSON, so it is moved aside like any other unreadable
    // one.
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        moveAside(rapidjson::GetParseError_En(doc.GetParseError()));
        return;
    }
    if (!doc.IsObject()) {
        moveAside("not a JSON object");
        return;
    }
    for (const auto& member : doc.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        // IsInt is asked before IsNumber to keep the kinds apart: 3 loads as an int and 3.0 as a
        // float. A whole number too big for int, such as 3000000000, becomes a float. When a key
        // occurs twice, the later one wins.
        if (v.IsBool()) values_[key] = v.GetBool();
        else if (v.IsInt()) values_[key] = v.GetInt();
        else if (v.IsNumber()) values_[key] = static_cast<float>(v.GetDouble());
        else if (v.IsString()) values_[key] = std::string(v.GetString(), v.GetStringLength());
        // Other kinds are not ours to read; they go with the next write.
    }
}

void SettingsStore::moveAside(const char* reason) const {
    // An earlier copy set aside is kept: later ones are numbered.
    std::string aside = path_ + ".corrupt";
    std::error_code ec;
    // Tries ".corrupt", then ".corrupt.1" up to ".corrupt.1000". The error_code overloads report
    // failures through ec instead of throwing.
    for (int n = 1; std::filesystem::exists(aside, ec) && n <= kMaxCorruptCopies; ++n) {
        aside = path_ + ".corrupt." + std::to_string(n);
    }
    // The loop can also end with its last name taken, and rename would replace that copy. The
    // unreadable file then stays in place and the log gives "file exists" as the cause.
    if (std::filesystem::exists(aside, ec)) {
        ec = std::make_error_code(std::errc::file_exists);
    } else {
        std::filesystem::rename(path_, aside, ec);
    }
    if (ec) {
        ENG_LOGE(kTag, "settings file %s could not be read (%s) nor moved aside: %s; starting empty", path_.c_str(),
                 reason, ec.message().c_str());
    } else {
        ENG_LOGE(kTag, "settings file %s could not be read (%s); moved to %s, starting empty", path_.c_str(), reason,
                 aside.c_str());
    }
}

void SettingsStore::save() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        // The kind written here decides the kind load finds. Widening a float to double is exact,
        // so 0.1f goes out as 0.10000000149011612 and load's cast gives the same float; a whole
        // float is written as 3.0 and does not turn into an int.
        if (const bool* b = std::get_if<bool>(&value)) writer.Bool(*b);
        else if (const int* i = std::get_if<int>(&value)) writer.Int(*i);
        else if (const float* f = std::get_if<float>(&value)) writer.Double(static_cast<double>(*f));
        else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();

    if (memoryOnly_) return;
    // The old file stays until a whole new one can take its place.
    const std::string text(buffer.GetString(), buffer.GetSize());
    std::string temp;
    const int fd = createTemporary(path_, temp);
    bool ok = fd >= 0 && writeWhole(fd, text);
    // Taken at once, because the calls that follow may overwrite errno.
    int error = errno;
    // close can report a write error that came late. It counts only when nothing failed before, so
    // the log shows the first cause.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The temporary file lies beside the target, hence on the same file system, where rename
    // replaces the old file in one step.
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // The map keeps the new value even so, and the next change writes all values again.
    if (!ok) {
        ENG_LOGE(kTag, "could not write settings file %s: %s", path_.c_str(), std::strerror(error));
        // Without a descriptor the name was not created here and may belong to another writer.
        if (fd >= 0) std::remove(temp.c_str());
    }
}

}  // namespace eng
