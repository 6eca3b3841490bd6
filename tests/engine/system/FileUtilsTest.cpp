/*
 * Runs the shared FileUtils object against a real directory tree in the system's temporary folder,
 * with one subtree as the resource root and another as the writable path. The fixture points the
 * singleton at that tree before a test and resets it afterwards, so paths set by one test do not
 * reach the next. The tests cover path resolution, the writable folder, round trips of bytes and
 * text, and writes that must report failure.
 */
#include "engine/system/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kaltest {

namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not delete each other's files.
        dir_ = fs::temp_directory_path() / ("kal_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // Only res/gfx is made here. The data folder is left to FileUtils, which the test of the
        // writable path relies on.
        fs::create_directories(dir_ / "res" / "gfx");
        files().setResourceRoot((dir_ / "res").string());
        files().setWritablePath((dir_ / "data").string());
    }
    void TearDown() override {
        files().reset();
        fs::remove_all(dir_);
    }
    eng::FileUtils& files() { return eng::FileUtils::getInstance(); }
    fs::path dir_;
};

TEST_F(FileUtilsTest, RelativePathsResolveAgainstTheRootAbsoluteOnesStand) {
    const std::string root = (dir_ / "res").string() + "/";
    EXPECT_EQ(files().getResourceRoot(), root);
    EXPECT_EQ(files().fullPathForFilename("gfx/a.png"), root + "gfx/a.png");
    EXPECT_EQ(files().fullPathForFilename("/etc/hosts"), "/etc/hosts");
    EXPECT_EQ(files().fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, WritablePathEndsInSlashAndExists) {
    const std::string w = files().getWritablePath();
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), '/');
    EXPECT_TRUE(fs::is_directory(w));
    files().setWritablePath(w);  // already slashed: not doubled
    EXPECT_EQ(files().getWritablePath(), w);
}

TEST_F(FileUtilsTest, WriteReadExistRemoveRoundTrip) {
    const std::string path = files().getWritablePath() + "note.bin";
    // Zero bytes at the start and the end would be lost by code that treated the data as a C
    // string.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0};
    EXPECT_FALSE(files().isFileExist(path));
    EXPECT_TRUE(files().getDataFromFile(path).empty());  // missing: empty
    ASSERT_TRUE(files().writeDataToFile(bytes, path));
    EXPECT_TRUE(files().isFileExist(path));
    EXPECT_EQ(files().getDataFromFile(path), bytes);
    EXPECT_TRUE(files().removeFile(path));
    EXPECT_FALSE(files().isFileExist(path));
    EXPECT_FALSE(files().removeFile(path));
}

TEST_F(FileUtilsTest, DirectoriesAndRelativeResources) {
    EXPECT_TRUE(files().isDirectoryExist("gfx"));
    EXPECT_FALSE(files().isFileExist("gfx"));
    const std::string nested = files().getWritablePath() + "a/b/c";
    EXPECT_TRUE(files().createDirectory(nested));
    EXPECT_TRUE(files().isDirectoryExist(nested));
    EXPECT_TRUE(files().writeStringToFile("hello", "gfx/t.txt"));
    EXPECT_EQ(files().getStringFromFile("gfx/t.txt"), "hello");
    // Missing parent folders are not created by a write; it fails instead.
    EXPECT_FALSE(files().writeStringToFile("x", (dir_ / "no" / "such" / "dir" / "f").string()));
}

// The device takes the open and the buffered write; only the flush at the close fails.
TEST_F(FileUtilsTest, AWriteToAFullDiskFails) {
    // Linux provides this device, whose writes fail with ENOSPC. Where it is absent the test stops
    // here.
    ASSERT_TRUE(fs::exists("/dev/full"));
    EXPECT_FALSE(files().writeStringToFile("x", "/dev/full"));
    EXPECT_FALSE(files().writeDataToFile(std::vector<std::uint8_t>(100000, 7), "/dev/full"));
}

}  // namespace
}  // namespace kaltest
