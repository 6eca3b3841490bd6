#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "services/OrviRes.h"
#include "services/OrviUserData.h"
#include "services/archive/ArchiveDisguise.h"
#include "services/archive/ArchivePassword.h"
#include "tests/services/archive/ArchiveTest.h"
#include "tests/services/images/ImagesTest.h"

namespace kaltest {

namespace {

namespace fs = std::filesystem;

// Written as a resource by the fixture and used again to work out the password that must stay out
// of the log.
const std::string kTail = "ekor-kata-sandi";

class OrviResUnzipTest : public ImagesTest {
protected:
    fs::path rw() const { return root / "rw"; }
    // The packaged archive: a zip of entries with the marker inserted at `at`.
    void writeDisguised(const std::vector<Entry>& entries, std::size_t at) {
        const fs::path plain = root / "plain.zip";
        writeZip(plain, entries);
        std::string data = readFile(plain);
        data.insert(at, ArchiveDisguise::kMarker);
        writeResource(OrviRes::kDisguisedArchive, data);
        writeResource(OrviRes::kPasswordTail, kTail);
    }
    bool waitDone() {
        for (int i = 0; i < 500 && !OrviRes::getUnzIsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The worker clears its running flag just after it finishes.
        for (int i = 0; i < 500 && OrviRes::unzProgress.working; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return OrviRes::getUnzIsDone();
    }
};

TEST(OrviResProgress, TextFromTheCounters) {
    const struct {
        int total;
        int processed;
        const char* text;
    } cases[] = {{0, 0, "(0/0)"},  {3, 1, "(1/3)"}, {3, 2, "(2/3)"},
                 {3, 3, "(done)"}, {0, 2, "(2/0)"}, {2, 3, "(3/2)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OrviRes::unzTotal = c.total;
        OrviRes::unzProcessed = c.processed;
        EXPECT_EQ(OrviRes::getUnzipProgress(), c.text);
    }
    OrviRes::resetForTests();
    EXPECT_EQ(OrviRes::getUnzipProgress(), "(0/0)");
    EXPECT_FALSE(OrviRes::getUnzIsDone());
}

TEST_F(OrviResUnzipTest, UnpacksIntoTheWritableFolderAndPointsTheResourcesPathThere) {
    writeDisguised({{"Resources/", ""}, {"Resources/gfx/", ""}, {"Resources/gfx/a.png", "gambar"}}, 7);
    OrviRes::unzipResources();
    const std::string expected = rw().string() + "/Resources/";
    EXPECT_EQ(OrviRes::respath, expected);
    EXPECT_EQ(OrviUserData::LoadStringData("resourcespath", ""), expected);
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(OrviRes::getUnzipProgress(), "(done)");
    EXPECT_EQ(OrviRes::unzTotal, 3);
    EXPECT_EQ(readFile(rw() / "Resources" / "gfx" / "a.png"), "gambar");
    EXPECT_FALSE(fs::exists(rw() / OrviRes::kRestoredArchive));
    EXPECT_EQ(OrviRes::getResourcesPath(), expected);
    const std::string password = ArchivePassword::make(kTail);
    for (const auto& line : logs) {
        EXPECT_EQ(line.find(password.substr(0, ArchivePassword::kPieceLength)), std::string::npos) << line;
    }
}

TEST_F(OrviResUnzipTest, StoredResourcesPathIsKeptWhenLongerThanFourCharacters) {
    const struct {
        const char* stored;
        bool kept;
    } cases[] = {{"", false}, {"abcd", false}, {"abcde", true}, {"/sd/Resources/", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Saved anew for each row, because the run before may have stored its own path. Four
        // characters are replaced and five are kept; the length alone decides.
        OrviUserData::SaveStringData("resourcespath", c.stored);
        OrviRes::unzipResources();  // no packaged archive: stops after the path
        EXPECT_EQ(OrviRes::respath, c.kept ? c.stored : rw().string() + "/Resources/");
    }
}

// On a deep home folder the path is longer than the store's key: the store
// refuses it, and the unpacker logs, keeps the path for the run and goes on.
TEST_F(OrviResUnzipTest, AResourcesPathTooLongToStoreIsKeptForTheRun) {
    const fs::path deep = rw() / std::string(150, 'd');
    fs::create_directories(deep);
    eng::FileUtils::getInstance().setWritablePath(deep.string());
    const std::string expected = eng::FileUtils::getInstance().getWritablePath() + "Resources/";
    EXPECT_THROW(OrviUserData::SaveStringData("resourcespath", expected), std::out_of_range);
    writeDisguised({{"Resources/a.txt", "a"}}, 0);
    EXPECT_NO_THROW(OrviRes::unzipResources());
    EXPECT_EQ(OrviRes::respath, expected);
    EXPECT_EQ(OrviUserData::LoadStringData("resourcespath", ""), "");
    EXPECT_EQ(count("resources path not stored: longer than the store can hold"), 1);
    EXPECT_TRUE(waitDone());
    EXPECT_EQ(readFile(deep / "Resources" / "a.txt"), "a");
}

// The "missing" row must come first, since the later rows leave an archive behind. The "short" row
// starts with a zip signature but has no marker, so a valid beginning is not enough.
TEST_F(OrviResUnzipTest, MissingOrShortArchiveIsLoggedAndStartsNothing) {
    const struct {
        const char* name;
        std::string data;
        bool present;
    } cases[] = {{"missing", "", false}, {"empty", "", true}, {"short", "PK\3\4 tanpa penanda", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        if (c.present) writeResource(OrviRes::kDisguisedArchive, c.data);
        EXPECT_NO_THROW(OrviRes::unzipResources());
        EXPECT_FALSE(logs.empty());
        EXPECT_FALSE(fs::exists(rw() / OrviRes::kRestoredArchive));
        EXPECT_FALSE(OrviRes::unzProgress.working);
        EXPECT_EQ(OrviRes::getUnzipProgress(), "(0/0)");
    }
}

TEST_F(OrviResUnzipTest, ASecondStartWhileAWorkerRunsDoesNothing) {
    writeDisguised({{"Resources/a.txt", "a"}}, 0);
    OrviRes::unzProgress.working = true;  // as while a worker runs
    OrviRes::unzipResources();
    EXPECT_EQ(OrviRes::respath, "");
    EXPECT_FALSE(fs::exists(rw() / OrviRes::kRestoredArchive));
    OrviRes::unzProgress.working = false;
    OrviRes::unzipResources();
    EXPECT_TRUE(waitDone());
    EXPECT_EQ(readFile(rw() / "Resources" / "a.txt"), "a");
}

TEST_F(OrviResUnzipTest, DirectExtractionKeepsTheArchiveUnlessAskedAndRefusesPathsWithoutAFolder) {
    writeZip(rw() / "x.zip", {{"d/", ""}, {"d/b.txt", "isi"}});
    EXPECT_TRUE(OrviRes::unzipFile((rw() / "x.zip").string(), false, ""));
    EXPECT_TRUE(OrviRes::getUnzIsDone());
    EXPECT_EQ(OrviRes::getUnzipProgress(), "(done)");
    EXPECT_TRUE(fs::exists(rw() / "x.zip"));
    EXPECT_EQ(readFile(rw() / "d" / "b.txt"), "isi");

    EXPECT_FALSE(OrviRes::unzipFile("x.zip", true, ""));
    EXPECT_FALSE(OrviRes::getUnzIsDone());
    EXPECT_EQ(OrviRes::getUnzipProgress(), "(done)");
}

}  // namespace
}  // namespace kaltest
