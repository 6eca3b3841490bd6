#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"
#include "services/OrviUserData.h"

namespace kaltest {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string data;
};

// Key set-up from archives the test writes, split in two files at `cut`.
class OrviUserDataKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("orvi-key-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "res/internal/data");
        fs::create_directories(root / "rw");
        eng::FileUtils::getInstance().setResourceRoot((root / "res").string());
        eng::FileUtils::getInstance().setWritablePath((root / "rw").string());
        eng::Log::setSink(
            [this](eng::LogPriority, const std::string&, const std::string& msg) { logs.push_back(msg); });
        OrviUserData::resetForTests();
    }
    void TearDown() override {
        eng::Log::setSink({});
        eng::FileUtils::getInstance().reset();
        OrviUserData::resetForTests();
        fs::remove_all(root);
    }

    void writeArchive(const std::vector<Entry>& entries, const char* password = nullptr) {
        const fs::path zipPath = root / "whole.zip";
        zipFile zip = zipOpen64(zipPath.string().c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (const auto& e : entries) {
            ASSERT_EQ(zipOpenNewFileInZip3_64(zip, e.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                              Z_DEFAULT_STRATEGY, password, 0, 0),
                      ZIP_OK);
            zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        const auto whole = eng::FileUtils::getInstance().getDataFromFile(zipPath.string());
        const std::size_t cut = whole.size() / 3;
        writeFile(OrviUserData::kKeyFileA, {whole.begin(), whole.begin() + static_cast<long>(cut)});
        writeFile(OrviUserData::kKeyFileB, {whole.begin() + static_cast<long>(cut), whole.end()});
    }
    void writeFile(const char* name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeDataToFile(bytes, (root / "res" / name).string()));
    }
    bool loggedKey() const {
        for (const auto& l : logs) {
            if (l.find("sungai") != std::string::npos || l.find(OrviUserData::_raw) != std::string::npos)
                return true;
        }
        return false;
    }

    fs::path root;
    std::vector<std::string> logs;
};

// Runs through 26 characters from first and starts over, so letters('a', 140) repeats the
// alphabet.
std::string letters(char first, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) s += static_cast<char>(first + static_cast<char>(i % 26));
    return s;
}

TEST_F(OrviUserDataKeyTest, KeyIsThreeBytesOfSecondEntryThenHundredOfFirst) {
    // Both entries are longer than needed, 140 and 4 bytes, so the test also shows that the rest
    // is dropped.
    writeArchive({{"a.bin", letters('a', 140)}, {"b.bin", "XYZW"}});
    OrviUserData::init();
    EXPECT_EQ(OrviUserData::_raw, "XYZ" + letters('a', 100));
    EXPECT_TRUE(fs::exists(root / "rw" / OrviUserData::kJoinedArchive));
    EXPECT_TRUE(logs.empty());
}

// The built key here is the fallback key's first 103 bytes, so an entry
// written under the fallback key is found but has more groups than the key.
TEST_F(OrviUserDataKeyTest, EntryLongerThanTheKeyLoadsAsDefaultWithLogLine) {
    OrviUserData::_setKey();
    const std::string fallback = OrviUserData::_raw;
    OrviUserData::SaveStringData("path", std::string(110, 'p'));
    OrviUserData::SaveIntData("angka", 12);
    // Split to match how init puts it together: bytes 0 to 2 go in the second entry and 3 to 102
    // in the first.
    writeArchive({{"a.bin", fallback.substr(3, 100)}, {"b.bin", fallback.substr(0, 3)}});
    OrviUserData::_raw.clear();  // a new run: the stored entries stay
    OrviUserData::init();
    ASSERT_EQ(OrviUserData::_raw, fallback.substr(0, 103));
    logs.clear();
    EXPECT_EQ(OrviUserData::LoadStringData("path", "awal"), "awal");
    EXPECT_EQ(logs.size(), 1u);
    // The short entry needs no more than the first 103 bytes, where both keys agree.
    EXPECT_EQ(OrviUserData::LoadIntData("angka", 0), 12);
}

TEST_F(OrviUserDataKeyTest, UnusableKeyDataFallsBackWithWarning) {
    const std::string fallback = [] {
        OrviUserData::_setKey();
        return OrviUserData::_raw;
    }();
    ASSERT_EQ(fallback.size(), 122u);

    struct Case {
        const char* name;
        std::vector<Entry> entries;
        const char* password;
    };
    // 99 letters and "XY" are each one byte short. The zero-byte row has enough bytes but its
    // content is refused, and the last row is encrypted.
    const std::vector<Case> cases = {
        {"one entry", {{"a.bin", letters('a', 140)}}, nullptr},
        {"first too short", {{"a.bin", letters('a', 99)}, {"b.bin", "XYZ"}}, nullptr},
        {"second too short", {{"a.bin", letters('a', 100)}, {"b.bin", "XY"}}, nullptr},
        {"zero byte", {{"a.bin", std::string(100, '\0')}, {"b.bin", "XYZ"}}, nullptr},
        {"password", {{"a.bin", letters('a', 140)}, {"b.bin", "XYZ"}}, "rahasia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrviUserData::resetForTests();
        logs.clear();
        writeArchive(c.entries, c.password);
        OrviUserData::init();
        EXPECT_EQ(OrviUserData::_raw, fallback);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_FALSE(loggedKey());
    }

    SCOPED_TRACE("not an archive / missing file");
    writeFile(OrviUserData::kKeyFileA, {'n', 'o', 'p', 'e'});
    OrviUserData::resetForTests();
    logs.clear();
    OrviUserData::init();
    EXPECT_EQ(OrviUserData::_raw, fallback);
    fs::remove(root / "res" / OrviUserData::kKeyFileB);
    OrviUserData::resetForTests();
    OrviUserData::init();
    EXPECT_EQ(OrviUserData::_raw, fallback);
    // One line from each of the two init calls since logs was cleared.
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_FALSE(loggedKey());
}

}  // namespace
}  // namespace kaltest
