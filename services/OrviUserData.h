#pragma once
#include <string>

// Encoded key-value store over the engine's settings: every entry name and
// value is kept as decimal groups of (byte XOR key byte), one separator
// letter after each group. Names use the fixed separator so that they can be
// looked up; values use random separators, so a value reads differently on
// every save. Reads fall back to a plain entry of the same name and copy it
// into the encoded store.
class OrviUserData {
public:
    OrviUserData() = delete;

    // Sets the key up from the key data files; once at start-up.
    static void init();

    // Names and values longer than the key, or holding a zero byte, raise
    // std::out_of_range before anything is stored. Use before the key is set
    // up raises std::invalid_argument("Belum di init").
    static void SaveStringData(std::string key, std::string value);
    static void SaveIntData(std::string key, int value);
    static void SaveBoolData(std::string key, bool value);
    static void SaveFloatData(std::string key, float value);

    // The stored value, else a plain entry's value (copied into the store;
    // one too long to copy is returned as it is, with one log line), else
    // the default. A stored value that cannot be decoded gives the default
    // and a log line.
    static std::string LoadStringData(std::string key, std::string defaultValue);
    static int LoadIntData(std::string key, int defaultValue);
    static bool LoadBoolData(std::string key, bool defaultValue);
    static float LoadFloatData(std::string key, float defaultValue);

    static void _setSuperKey();
    static void _setKey();
    static bool _checkSuperKey();

    static std::string _EncryptString(std::string text, bool fixedSeparator);
    static std::string _DecryptString(std::string text);
    static std::string _EncryptInt(int value);
    static std::string _EncryptFloat(float value);
    static std::string _EncryptBool(bool value);
    static int _DecryptInt(std::string text);
    static float _DecryptFloat(std::string text);
    static bool _DecryptBool(std::string text);

    // Back to the state at load: no key. A settings store kept under the
    // system's temporary directory (a test's) is emptied as well.
    static void resetForTests();

    static std::string _raw;
    static const std::string _alphabets;

    static constexpr const char* kKeyFileA = "internal/data/aadt.orvi";
    static constexpr const char* kKeyFileB = "internal/data/abdt.orvi";
    static constexpr const char* kJoinedArchive = "tbbt.zip";

private:
    static bool decode(const std::string& text, std::string& out);
    static std::string keyFromArchive(const std::string& path);
    static char randomSeparator();
    static std::string readString(const std::string& plain) { return plain; }
    static int readInt(const std::string& plain);
    static float readFloat(const std::string& plain);
    static bool readBool(const std::string& plain);
    enum class Stored { Absent, Decoded, Broken };
    // Looks the encoded entry up; Broken (logged) when it does not decode.
    static Stored loadDecoded(const std::string& encodedName, const std::string& defaultText,
                              std::string& plain);
    template <typename T>
    static T loadTyped(const std::string& key, T defaultValue, const std::string& defaultText,
                       T (*read)(const std::string&), T (*plain)(const std::string&, T),
                       void (*save)(std::string, T));
};
