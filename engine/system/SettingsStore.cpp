#include "engine/system/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Reads the whole file; gives 0, or the errno of the open or read that
// failed with `why` telling which. A FIFO or device is opened without waiting
// and reported through `regular`.
int readWhole(const std::string& path, std::string& text, bool& regular, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        why = std::string("cannot be opened (") + std::strerror(error) + ")";
        return error;
    }
    struct stat info {};
    regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    text.clear();
    int error = 0;
    char buffer[4096];
    while (regular) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            why = std::string("cannot be read (") + std::strerror(error) + ")";
            break;
        }
    }
    ::close(fd);
    return error;
}

// An exclusive flock on the settings file's folder, so that instances sharing
// the file read and write it one after another; on the folder itself, so no
// lock file appears beside the settings. Without the folder, or on a file
// system without locks, the caller goes on unlocked (-1).
int lockFolder(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

void unlockFolder(int fd) {
    if (fd >= 0) ::close(fd);  // closing releases the lock
}
}  // namespace

SettingsStore& SettingsStore::getInstance() {
    static SettingsStore store;
    if (store.path_.empty()) store.open();
    return store;
}

void SettingsStore::open(const std::string& path) {
    path_ = path.empty() ? FileUtils::getInstance().getWritablePath() + kFileName : path;
    values_.clear();
    changed_.clear();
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
    if (std::isfinite(value))
        set(key, value);
    else
        set(key, floatText(value));
}

void SettingsStore::set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    changed_.insert(key);
    save();
}

SettingsStore::FileState SettingsStore::readFile(Values& out, std::string& why) const {
    std::string text;
    bool regular = false;
    const int error = readWhole(path_, text, regular, why);
    if (error == ENOENT) return FileState::Missing;  // no file yet
    if (error != 0) return FileState::Unusable;
    if (!regular) {
        why = "is not a regular file";
        return FileState::Unusable;
    }
    rapidjson::Document doc;
    // Iterative, so that no depth of nesting reaches the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        why = rapidjson::GetParseError_En(doc.GetParseError());
        return FileState::Corrupt;
    }
    if (!doc.IsObject()) {
        why = "not a JSON object";
        return FileState::Corrupt;
    }
    for (const auto& member : doc.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        if (v.IsBool())
            out[key] = v.GetBool();
        else if (v.IsInt())
            out[key] = v.GetInt();
        else if (v.IsNumber())
            out[key] = static_cast<float>(v.GetDouble());
        else if (v.IsString())
            out[key] = std::string(v.GetString(), v.GetStringLength());
        // Other kinds are not ours to read; they go with the next write.
    }
    return FileState::Read;
}

void SettingsStore::load() {
    memoryOnly_ = false;
    const int lock = lockFolder(path_);
    std::string why;
    const FileState state = readFile(values_, why);
    if (state == FileState::Corrupt) moveAside(why.c_str(), true);
    unlockFolder(lock);
    if (state == FileState::Unusable) keepInMemory(why, true);
}

void SettingsStore::keepInMemory(const std::string& why, bool atLoad) {
    // Whatever is there is not ours to replace.
    memoryOnly_ = true;
    ENG_LOGE(kTag, "settings file %s %s; %s, changes kept for this run only", path_.c_str(), why.c_str(),
             atLoad ? "starting with defaults" : "left as it is");
}

void SettingsStore::moveAside(const char* reason, bool atLoad) const {
    // An earlier copy set aside is kept: later ones are numbered.
    std::string aside = path_ + ".corrupt";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n <= kMaxCorruptCopies; ++n) {
        aside = path_ + ".corrupt." + std::to_string(n);
    }
    if (std::filesystem::exists(aside, ec)) {
        ec = std::make_error_code(std::errc::file_exists);
    } else {
        std::filesystem::rename(path_, aside, ec);
    }
    const char* next = atLoad ? "starting empty" : "writing this run's settings";
    if (ec) {
        ENG_LOGE(kTag, "settings file %s could not be read (%s) nor moved aside: %s; %s", path_.c_str(),
                 reason, ec.message().c_str(), next);
    } else {
        ENG_LOGE(kTag, "settings file %s could not be read (%s); moved to %s, %s", path_.c_str(), reason,
                 aside.c_str(), next);
    }
}

void SettingsStore::save() {
    if (memoryOnly_) return;
    // Under the lock: the file as it is now, with only this process's changes
    // on top, so that another instance's changes since this one read it stay.
    const int lock = lockFolder(path_);
    Values merged;
    std::string why;
    const FileState state = readFile(merged, why);
    if (state == FileState::Unusable) {
        unlockFolder(lock);
        keepInMemory(why, false);
        return;
    }
    if (state == FileState::Corrupt) {
        moveAside(why.c_str(), false);
        merged = values_;
    } else {
        for (const std::string& key : changed_) {
            if (const Value* v = find(key)) merged[key] = *v;
        }
    }
    if (writeFile(merged)) changed_.clear();  // a failed save tries them again with the next
    unlockFolder(lock);
}

bool SettingsStore::writeFile(const Values& values) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* b = std::get_if<bool>(&value))
            writer.Bool(*b);
        else if (const int* i = std::get_if<int>(&value))
            writer.Int(*i);
        else if (const float* f = std::get_if<float>(&value))
            writer.Double(static_cast<double>(*f));
        else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();

    // The old file stays until a whole new one can take its place.
    const std::string text(buffer.GetString(), buffer.GetSize());
    std::string temp;
    const int fd = createTemporary(path_, temp);
    bool ok = fd >= 0 && writeWhole(fd, text);
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ENG_LOGE(kTag, "could not write settings file %s: %s", path_.c_str(), std::strerror(error));
        if (fd >= 0) std::remove(temp.c_str());
    }
    return ok;
}

}  // namespace eng
