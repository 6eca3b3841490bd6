/*
 * Writes zip archives, plain ones through minizip and encrypted ones through the zip command, and
 * gives each test a private folder and a captured log. SetUp points the process-wide FileUtils and
 * Log at that folder and at log_, and TearDown detaches both before it deletes the folder. The zip
 * helpers check with ASSERT, so a failure returns from the helper alone and the calling test runs
 * on.
 */
#pragma once
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string data;  // ignored for folders (names ending in '/')
};

// A file that can't be opened reads as an empty string, the same as an empty file.
inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parent folder must exist. The temporary stream closes at the end of the statement, so the
// data can be read back on return.
inline void writeFile(const fs::path& p, const std::string& data) {
    std::ofstream(p, std::ios::binary) << data;
}

// A plain archive with the names exactly as given.
inline void writeZip(const fs::path& path, const std::vector<Entry>& entries, int method = 8) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, 6),
                  ZIP_OK);
        // Without a write the entry still gets its header and a size of zero.
        if (!e.data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        }
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, without which readers can't list the entries.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// An encrypted archive made by the system's zip tool. Streaming to stdout
// makes it write data descriptors, whose header check differs.
inline void writeEncryptedZip(const fs::path& path, const std::vector<Entry>& files,
                              const std::string& password, bool stored, bool streamed) {
    const fs::path src = path.parent_path() / "zipsrc";
    fs::create_directories(src);
    std::string names;
    for (const auto& f : files) {
        fs::create_directories((src / f.name).parent_path());
        writeFile(src / f.name, f.data);
        names += " '" + f.name + "'";
    }
    // Running zip inside src stores the names relative to it. The output path is resolved after
    // the cd, so it must be absolute, and no name, path or password may hold a single quote.
    // Stored and streamed, a.txt with password pw gives: zip -q -X -0 -P 'pw' - 'a.txt' > 'path'.
    const std::string cmd = "cd '" + src.string() + "' && zip -q -X " + (stored ? "-0 " : "") + "-P '" +
                            password + "' " + (streamed ? "-" : "'" + path.string() + "'") + names +
                            (streamed ? " > '" + path.string() + "'" : "");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    fs::remove_all(src);
}

// Each test gets its own folder and a captured log.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kal_arch_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "res" / "internal" / "data");
        fs::create_directories(dir_ / "data");
        eng::FileUtils::getInstance().setResourceRoot((dir_ / "res").string());
        eng::FileUtils::getInstance().setWritablePath((dir_ / "data").string());
        // The sink keeps this, so it must be removed before the fixture is destroyed. The lock
        // covers messages logged from other threads.
        eng::Log::setSink([this](eng::LogPriority, const std::string&, const std::string& m) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_ += m + "\n";
        });
    }
    void TearDown() override {
        eng::Log::setSink({});
        eng::FileUtils::getInstance().reset();
        fs::remove_all(dir_);
    }
    std::string log() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }
    void clearLog() {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.clear();
    }
    // The writable folder, where the restored archive lands.
    fs::path data() const { return dir_ / "data"; }
    std::string zipPath() const { return (data() / "dat.zip").string(); }

    fs::path dir_;
    std::mutex logMutex_;
    std::string log_;
};

}  // namespace kaltest
