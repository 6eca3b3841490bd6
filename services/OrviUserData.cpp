#include "services/OrviUserData.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"
#include "engine/system/Random.h"
#include "engine/system/SettingsStore.h"
#include "kal_fallback_key.h"

// The extra 1 is the terminating zero that sizeof counts for a string literal.
static_assert(sizeof(KAL_FALLBACK_KEY) == 122 + 1, "KAL_FALLBACK_KEY must be 122 lower-case letters");

namespace {

constexpr const char* kTag = "OrviUserData";
// Names use this one separator so that a name encodes to the same text each time and can be looked
// up again.
constexpr char kNameSeparator = 'O';
// Must not exceed the 52 letters of _alphabets, as it bounds the index that randomSeparator draws.
constexpr int kSeparatorChoices = 41;
constexpr std::size_t kMinKeyLength = 5;
constexpr std::size_t kFirstEntryBytes = 100;
constexpr std::size_t kSecondEntryBytes = 3;

// Reads the archive's current entry whole; false when it is encrypted or its
// data does not check out.
bool readCurrentEntry(unzFile zip, std::string& out) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.flag & 1u) return false;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    out.clear();
    char buffer[4096];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    const int closed = unzCloseCurrentFile(zip);
    return n == 0 && closed == UNZ_OK;
}

// 64 bytes are enough for "%f" of a float: the largest has 39 digits before the point, and sign,
// point and six decimals make 47 characters.
std::string formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

eng::SettingsStore& store() { return eng::SettingsStore::getInstance(); }

// Plain entries already reported as too long to copy.
std::set<std::string>& uncopied() {
    static std::set<std::string> names;
    return names;
}

// These small functions give the store's getters and setters the plain signatures that loadTyped
// takes as function pointers.
std::string storedString(const std::string& name, std::string def) { return store().getString(name, def); }
void storeString(const std::string& name, const std::string& value) { store().setString(name, value); }
int storedInt(const std::string& name, int def) { return store().getInt(name, def); }
bool storedBool(const std::string& name, bool def) { return store().getBool(name, def); }
float storedFloat(const std::string& name, float def) { return store().getFloat(name, def); }

// A store whose file lies under the system's temporary directory is a test's own.
bool isTemporaryStore(const std::string& path) {
    std::error_code error;
    const auto temp = std::filesystem::weakly_canonical(std::filesystem::temp_directory_path(error), error);
    if (error || path.empty()) return false;
    const auto file = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    // Compares folder by folder, not letter by letter: with "/tmp" as the temporary folder,
    // "/tmp/a/settings" matches but "/tmpdata/settings" does not. The folder itself is refused as
    // well, since something must remain after the common part.
    const auto [end, rest] = std::mismatch(temp.begin(), temp.end(), file.begin(), file.end());
    return end == temp.end() && rest != file.end();
}

}  // namespace

std::string OrviUserData::_raw;
// Holds letters only. A digit or "-" in here would be read by decode as part of a number and not
// as the end of a group.
const std::string OrviUserData::_alphabets = "QwErTyUiOpAsDfGhJkLzXcVbNmqWeRtYuIoPaSdFgHjKlZxCvBnM";

void OrviUserData::init() { _setSuperKey(); }

void OrviUserData::resetForTests() {
    // With the key gone, the next load or save throws until init has run or a first failed call
    // has loaded the key again.
    _raw.clear();
    uncopied().clear();
    // Only a test's own store is emptied; a stray call never wipes real settings.
    const std::string path = store().path();
    if (!isTemporaryStore(path)) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    store().open(path);
}

void OrviUserData::_setKey() { _raw = KAL_FALLBACK_KEY; }

// Each way out sets _raw, from the archive or from the built-in key. Names are encoded too, so
// entries saved under one key are not found under another that differs in the bytes used.
void OrviUserData::_setSuperKey() {
    auto& files = eng::FileUtils::getInstance();
    if (!files.isFileExist(kKeyFileA) || !files.isFileExist(kKeyFileB)) {
        ENG_LOGW(kTag, "WARNING : Data kunci tidak ada, kunci cadangan dipakai");
        _setKey();
        return;
    }
    std::vector<std::uint8_t> joined = files.getDataFromFile(kKeyFileA);
    const std::vector<std::uint8_t> second = files.getDataFromFile(kKeyFileB);
    // The order matters: the second file's bytes continue the first's, and together they must form
    // one zip archive.
    joined.insert(joined.end(), second.begin(), second.end());
    // The joined bytes go to a file because keyFromArchive opens the archive by path.
    const std::string path = files.getWritablePath() + kJoinedArchive;
    if (!files.writeDataToFile(joined, path)) {
        ENG_LOGW(kTag, "WARNING : Data kunci tidak bisa ditulis, kunci cadangan dipakai");
        _setKey();
        return;
    }
    const std::string key = keyFromArchive(path);
    if (key.empty()) {
        ENG_LOGW(kTag, "WARNING : Data kunci tidak lengkap, kunci cadangan dipakai");
        _setKey();
        return;
    }
    _raw = key;
}

// 3 bytes of the second entry, then 100 of the first; empty when the archive
// does not give them or they hold a zero byte.
std::string OrviUserData::keyFromArchive(const std::string& path) {
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) return {};
    std::string first;
    std::string second;
    const bool ok = unzGoToFirstFile(zip) == UNZ_OK && readCurrentEntry(zip, first) &&
                    unzGoToNextFile(zip) == UNZ_OK && readCurrentEntry(zip, second);
    unzClose(zip);
    // Short entries are refused before the cut, as substr would quietly return fewer bytes and
    // give a shorter key.
    if (!ok || first.size() < kFirstEntryBytes || second.size() < kSecondEntryBytes) return {};
    // 3 + 100 bytes make a key of 103, so texts of up to 103 bytes can be encoded with it; the
    // built-in key allows 122.
    std::string key = second.substr(0, kSecondEntryBytes) + first.substr(0, kFirstEntryBytes);
    // _EncryptString throws on a zero key byte, so a key holding one is turned down here in favour
    // of the built-in key.
    if (key.find('\0') != std::string::npos) return {};
    return key;
}

// A call made before init loads the key and still throws, so the missing init shows at once; the
// next call then finds a key and passes.
bool OrviUserData::_checkSuperKey() {
    if (_raw.size() >= kMinKeyLength) return true;
    _setSuperKey();
    ENG_LOGW(kTag, "WARNING : Key Belum di set di awal");
    throw std::invalid_argument("Belum di init");
}

char OrviUserData::randomSeparator() {
    return _alphabets[static_cast<std::size_t>(eng::Random::uniform(0, kSeparatorChoices - 1))];
}

// Each byte is XORed with the key byte at the same position and written as a signed decimal number
// plus a separator. With a key byte of 107, "a" (97) gives 10 and is stored as "10O" under the
// fixed separator; byte 195 gives 168, written as -88. Throws out_of_range when the text is longer
// than the key or holds a zero byte.
std::string OrviUserData::_EncryptString(std::string text, bool fixedSeparator) {
    if (text.size() > _raw.size()) throw std::out_of_range("OrviUserData: teks lebih panjang dari kunci");
    std::string out;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const auto t = static_cast<unsigned char>(text[n]);
        const auto k = static_cast<unsigned char>(_raw[n]);
        // decode rejects a group that yields a zero byte, so one is refused here rather than
        // written as an entry that cannot be read back.
        if (t == 0 || k == 0) throw std::out_of_range("OrviUserData: byte nol");
        out += std::to_string(static_cast<int>(static_cast<std::int8_t>(t ^ k)));
        out += fixedSeparator ? kNameSeparator : randomSeparator();
    }
    return out;
}

// A group is an optional leading "-", digits, and one separator of any kind.
// False when a group needs a key byte past the key, lies outside a signed
// byte or decodes to a zero byte.
bool OrviUserData::decode(const std::string& text, std::string& out) {
    out.clear();
    long value = 0;
    bool negative = false;
    bool started = false;
    std::size_t n = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            // Stops a long run of digits before value can overflow. 128 itself must pass, since
            // "-128" is a valid group; a positive 128 is refused below.
            if (value > 128) return false;
            started = true;
        } else if (c == '-' && !started && !negative) {
            negative = true;
        } else {
            const long v = negative ? -value : value;
            if (n >= _raw.size() || v > 127) return false;
            // The cast brings a negative number back to its byte: -88 becomes 168, and 168 XOR a
            // key byte of 107 gives 195 again.
            const auto byte = static_cast<unsigned char>(static_cast<unsigned char>(v) ^
                                                         static_cast<unsigned char>(_raw[n]));
            if (byte == 0) return false;
            out += static_cast<char>(byte);
            value = 0;
            negative = false;
            started = false;
            ++n;
        }
    }
    return true;
}

// Throws where decode returns false. Loading calls decode directly instead, so a damaged entry
// leads to the default and not to an exception.
std::string OrviUserData::_DecryptString(std::string text) {
    std::string out;
    if (!decode(text, out)) throw std::out_of_range("OrviUserData: teks tidak bisa dibaca");
    return out;
}

std::string OrviUserData::_EncryptInt(int value) { return _EncryptString(std::to_string(value), false); }

std::string OrviUserData::_EncryptFloat(float value) { return _EncryptString(formatted("%f", value), false); }

// The word is stored twice with three random letters between, as in "trueQwEtrue". That takes 11
// bytes for true and 13 for false, so the key must be at least 13 long.
std::string OrviUserData::_EncryptBool(bool value) {
    const std::string word = value ? "true" : "false";
    std::string plain = word;
    for (int i = 0; i < 3; ++i) plain += randomSeparator();
    return _EncryptString(plain + word, false);
}

// Clamps to the range of int: "99999999999" reads as INT_MAX. Text that does not start with a
// number reads as 0.
int OrviUserData::readInt(const std::string& plain) {
    errno = 0;
    const long long v = std::strtoll(plain.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float OrviUserData::readFloat(const std::string& plain) {
    return static_cast<float>(std::strtod(plain.c_str(), nullptr));
}

// The first four characters decide, so both the stored form with its filler letters and a bare
// "true" are read as true.
bool OrviUserData::readBool(const std::string& plain) { return plain.compare(0, 4, "true") == 0; }

int OrviUserData::_DecryptInt(std::string text) { return readInt(_DecryptString(std::move(text))); }

float OrviUserData::_DecryptFloat(std::string text) { return readFloat(_DecryptString(std::move(text))); }

bool OrviUserData::_DecryptBool(std::string text) { return readBool(_DecryptString(std::move(text))); }

// defaultText is what the store returns for a missing name, so getting it back counts as Absent.
// That test must come before decode, which would otherwise treat the default as stored data.
OrviUserData::Stored OrviUserData::loadDecoded(const std::string& encodedName, const std::string& defaultText,
                                               std::string& plain) {
    const std::string stored = storedString(encodedName, defaultText);
    if (stored == defaultText) return Stored::Absent;
    if (decode(stored, plain)) return Stored::Decoded;
    ENG_LOGW(kTag, "WARNING : Data tersimpan rusak, nilai awal dipakai");
    return Stored::Broken;
}

void OrviUserData::SaveStringData(std::string key, std::string value) {
    _checkSuperKey();
    // Both texts are encoded before anything is written, so a refused one stores nothing.
    const std::string encodedName = _EncryptString(key, true);
    storeString(encodedName, _EncryptString(std::move(value), false));
}

void OrviUserData::SaveIntData(std::string key, int value) {
    _checkSuperKey();
    const std::string encodedName = _EncryptString(key, true);
    // The value is encoded while the argument is built, before the store is called, so a throw
    // leaves the old entry as it was.
    storeString(encodedName, _EncryptInt(value));
}

void OrviUserData::SaveBoolData(std::string key, bool value) {
    _checkSuperKey();
    const std::string encodedName = _EncryptString(key, true);
    storeString(encodedName, _EncryptBool(value));
}

void OrviUserData::SaveFloatData(std::string key, float value) {
    _checkSuperKey();
    const std::string encodedName = _EncryptString(key, true);
    storeString(encodedName, _EncryptFloat(value));
}

template <typename T>
T OrviUserData::loadTyped(const std::string& key, T defaultValue, const std::string& defaultText,
                          T (*read)(const std::string&), T (*plain)(const std::string&, T),
                          void (*save)(std::string, T)) {
    _checkSuperKey();
    std::string decoded;
    switch (loadDecoded(_EncryptString(key, true), defaultText, decoded)) {
        case Stored::Decoded: return read(decoded);
        case Stored::Broken: return defaultValue;
        case Stored::Absent: break;
    }
    // An entry from before encoding: copied over, the plain one left in place.
    const T old = plain(key, defaultValue);
    if (old == defaultValue) return defaultValue;
    try {
        save(key, old);
    } catch (const std::out_of_range&) {
        // Too long for the key (or holding a zero byte): it stays plain and
        // readable. Reported once, since some entries are read on every sound.
        if (uncopied().insert(key).second) {
            ENG_LOGW(kTag,
                     "WARNING : Data lama tidak bisa disalin (lebih panjang dari kunci), dibaca apa adanya");
        }
    }
    return old;
}

std::string OrviUserData::LoadStringData(std::string key, std::string defaultValue) {
    return loadTyped<std::string>(key, defaultValue, defaultValue, readString, storedString, SaveStringData);
}

int OrviUserData::LoadIntData(std::string key, int defaultValue) {
    return loadTyped(key, defaultValue, std::to_string(defaultValue), readInt, storedInt, SaveIntData);
}

bool OrviUserData::LoadBoolData(std::string key, bool defaultValue) {
    return loadTyped(key, defaultValue, defaultValue ? "true" : "false", readBool, storedBool, SaveBoolData);
}

float OrviUserData::LoadFloatData(std::string key, float defaultValue) {
    // The default is written with the same "%f" form as saved values; it serves as the marker for
    // a missing entry, while the float itself is what gets returned.
    return loadTyped(key, defaultValue, formatted("%f", defaultValue), readFloat, storedFloat, SaveFloatData);
}
