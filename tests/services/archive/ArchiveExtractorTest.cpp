#include "services/archive/ArchiveExtractor.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "ArchiveTest.h"

namespace kaltest {

namespace {

const std::vector<Entry> kTree = {
    {"Resources/", ""}, {"Resources/gfx/", ""}, {"Resources/gfx/a.png", "PNGDATA"}};

class ArchiveExtractorTest : public ArchiveTest {
protected:
    // Uses the fixture's one progress record, so counts and flags carry over from one call to the
    // next within a test.
    bool unzip(const std::string& password = "", bool deleteAfter = true) {
        return ArchiveExtractor::unzipFile(zipPath(), deleteAfter, password, progress);
    }
    ArchiveProgress progress;
};

TEST_F(ArchiveExtractorTest, ExtractsFoldersAndFilesThenRemovesTheArchive) {
    writeZip(zipPath(), kTree);
    fs::create_directories(data() / "Resources" / "gfx");
    // The old content is longer than the new seven bytes, so a file that was not truncated would
    // keep a tail.
    writeFile(data() / "Resources" / "gfx" / "a.png", "an older and longer picture");
    EXPECT_EQ(progress.text(), "(0/0)");

    ASSERT_TRUE(unzip());
    EXPECT_EQ(readFile(data() / "Resources" / "gfx" / "a.png"), "PNGDATA");  // overwritten, not appended
    EXPECT_FALSE(fs::exists(zipPath()));
    EXPECT_EQ(progress.text(), "(done)");
    EXPECT_TRUE(progress.done);

    // The first run removed the archive, so it is written again.
    writeZip(zipPath(), kTree);
    ASSERT_TRUE(unzip("", false));
    EXPECT_TRUE(fs::exists(zipPath()));  // kept without deleteAfter
}

// Each entry's number is published before it is read: a failure at entry k
// leaves (k/3), not done, and the archive and earlier entries in place. A
// failure at the last entry already reads "(done)".
TEST_F(ArchiveExtractorTest, FailureLeavesTheProgressOfTheEntryThatFailed) {
    const struct {
        std::vector<Entry> entries;
        int processed;
        const char* text;
    } cases[] = {
        {{{"../evil", "x"}, {"Resources/", ""}, {"Resources/a", "x"}}, 1, "(1/3)"},
        {{{"Resources/", ""}, {"../evil", "x"}, {"Resources/a", "x"}}, 2, "(2/3)"},
        {{{"Resources/", ""}, {"Resources/a", "x"}, {"../evil", "x"}}, 3, "(done)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processed);
        // Clears what the previous case extracted; the check after the loop therefore sees only
        // the last case.
        fs::remove_all(data() / "Resources");
        writeZip(zipPath(), c.entries);
        progress.done = true;  // from an earlier run
        EXPECT_FALSE(unzip());
        // The count includes the entry that failed. At 3 of 3 the text reads "(done)" while the
        // done flag stays false, so the flag, not the text, tells success.
        EXPECT_EQ(progress.processed, c.processed);
        EXPECT_EQ(progress.text(), c.text);
        EXPECT_FALSE(progress.done);
        EXPECT_TRUE(fs::exists(zipPath()));
    }
    EXPECT_TRUE(fs::exists(data() / "Resources" / "a"));
}

TEST_F(ArchiveExtractorTest, PathWithoutFolderOrUnreadableArchiveFailsAndIsLogged) {
    // Values no run here would produce, so any reset of the counts would show.
    progress.total = 5;
    progress.processed = 2;
    progress.done = true;
    // Without a folder part in the path there is nowhere to extract to. The done flag is cleared
    // even so, while the counts stay.
    EXPECT_FALSE(ArchiveExtractor::unzipFile("dat.zip", true, "", progress));
    EXPECT_EQ(progress.text(), "(2/5)");
    EXPECT_FALSE(progress.done);

    clearLog();
    EXPECT_FALSE(unzip());  // missing
    writeFile(zipPath(), "PK not really");
    EXPECT_FALSE(unzip());
    EXPECT_EQ(progress.text(), "(2/5)");
    EXPECT_NE(log().find("cannot open archive"), std::string::npos);
}

TEST_F(ArchiveExtractorTest, EmptyArchiveIsDoneWithNothingCounted) {
    writeZip(zipPath(), {});
    ASSERT_TRUE(unzip()) << log();
    // With a total of zero the text never turns into "(done)"; only the flag reports the end.
    EXPECT_EQ(progress.text(), "(0/0)");
    EXPECT_TRUE(progress.done);
    EXPECT_FALSE(fs::exists(zipPath()));
}

// Deflated and stored, with the check against the CRC or, when streamed,
// against the file time.
TEST_F(ArchiveExtractorTest, EncryptedEntriesNeedTheRightPassword) {
    std::string big;
    // The remainders run through 0 to 999 once per 1000 steps, 3890 bytes with the commas, so the
    // text is 50 * 3890 = 194500 bytes long.
    for (int i = 0; i < 50000; ++i) big += std::to_string(i * 7919 % 1000) + ",";
    const std::vector<Entry> files = {{"Resources/gfx/big.txt", big}, {"Resources/empty.txt", ""}};
    const std::string password = "Q#KX!MZ@RT*WB&PJtail-part";
    for (const bool stored : {false, true}) {
        for (const bool streamed : {false, true}) {
            SCOPED_TRACE(std::string(stored ? "stored" : "deflated") + (streamed ? ", streamed" : ""));
            fs::remove_all(data() / "Resources");
            // Written anew in each turn, because the successful unzip at the end of a turn deletes
            // it.
            writeEncryptedZip(zipPath(), files, password, stored, streamed);

            clearLog();
            EXPECT_FALSE(unzip("wrong"));
            EXPECT_FALSE(fs::exists(data() / "Resources" / "gfx" / "big.txt"));  // refused before writing
            EXPECT_NE(log().find("wrong password"), std::string::npos);
            EXPECT_FALSE(unzip(""));
            EXPECT_EQ(log().find(password), std::string::npos);

            ASSERT_TRUE(unzip(password));
            EXPECT_EQ(readFile(data() / "Resources" / "gfx" / "big.txt"), big);
            // Needs its own existence check, since readFile gives "" for a missing file too.
            EXPECT_TRUE(fs::exists(data() / "Resources" / "empty.txt"));
            EXPECT_TRUE(progress.done);
        }
    }
    // A password given for plain entries does no harm.
    writeZip(zipPath(), kTree);
    EXPECT_TRUE(unzip(password));
}

// A wrong password slips through the one-byte header check about once in
// 256 tries; the CRC then catches it and the half-written file goes.
TEST_F(ArchiveExtractorTest, WrongPasswordPassingTheHeaderCheckIsCaughtByTheCrc) {
    // Written once: a refused password leaves the archive where it is.
    writeEncryptedZip(zipPath(), {{"a.txt", std::string(3000, 'k')}}, "right", false, false);
    int slipped = 0;
    // About 3000 / 256, or nearly 12, guesses should slip through, so finding none is very
    // unlikely. Three are enough to stop.
    for (int i = 0; i < 3000 && slipped < 3; ++i) {
        clearLog();
        if (unzip("guess" + std::to_string(i))) FAIL() << "accepted a wrong password";
        // This message means the header check refused the guess. Without it, the entry was opened
        // and the failure came later, while its data was read.
        if (log().find("cannot open entry") != std::string::npos) continue;
        ++slipped;
        EXPECT_FALSE(fs::exists(data() / "a.txt"));
    }
    EXPECT_GT(slipped, 0);
}

TEST_F(ArchiveExtractorTest, NamesReachingOutsideTheFolderAreRefused) {
    fs::create_directories(dir_ / "outside");
    fs::create_symlink(dir_ / "outside", data() / "link");
    const std::string longName(600, 'n');
    std::string deep511;  // folder components under the file system's limit
    while (deep511.size() < 511 - 101) deep511 += std::string(100, 'd') + "/";
    deep511 += std::string(511 - deep511.size(), 'f');
    ASSERT_EQ(deep511.size(), 511u);
    const std::string deep512 = "d" + deep511;

    const struct {
        const char* label;
        std::string name;
        const char* logged;
    } cases[] = {
        {"parent", "../evil", "refused"},
        {"parent inside", "Resources/../../evil", "refused"},
        {"absolute", (dir_ / "outside" / "evil").string(), "refused"},
        {"backslash", "..\\evil", "refused"},
        {"zero byte", "evil?tail", "refused"},
        {"through a link", "link/evil", "refused"},
        {"600 bytes", longName, "too long"},
        {"512 bytes", deep512, "too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeZip(zipPath(), {{c.name, "EVIL"}});
        if (c.name.find('?') !=
            std::string::npos) {  // minizip takes C strings: put the zero byte in afterwards
            std::string bytes = readFile(zipPath());
            for (auto at = bytes.find(c.name); at != std::string::npos; at = bytes.find(c.name))
                bytes[at + c.name.find('?')] = '\0';
            writeFile(zipPath(), bytes);
        }
        clearLog();
        EXPECT_FALSE(unzip());
        EXPECT_NE(log().find(c.logged), std::string::npos) << log();
        EXPECT_TRUE(fs::is_empty(dir_ / "outside"));
        EXPECT_FALSE(fs::exists(dir_ / "evil"));
        EXPECT_FALSE(fs::exists(data() / "evil"));
    }
    writeZip(zipPath(), {{deep511, "fine"}});
    ASSERT_TRUE(unzip());
    EXPECT_EQ(readFile(data() / deep511), "fine");
}

// While the first worker waits on its archive (a pipe nobody writes yet),
// a second start does nothing.
TEST_F(ArchiveExtractorTest, OneWorkerAtATime) {
    ASSERT_EQ(::mkfifo(zipPath().c_str(), 0600), 0);
    ASSERT_TRUE(ArchiveExtractor::startWorker(zipPath(), true, "", progress));
    EXPECT_FALSE(ArchiveExtractor::startWorker(zipPath(), true, "", progress));
    { std::ofstream release(zipPath()); }  // unblocks the worker, which then finds no archive
    for (int i = 0; i < 500 && progress.working; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(progress.working);
    EXPECT_FALSE(progress.done);

    fs::remove(zipPath());
    writeZip(zipPath(), kTree);
    ASSERT_TRUE(ArchiveExtractor::startWorker(zipPath(), true, "", progress));
    for (int i = 0; i < 500 && progress.working; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(progress.done);
    EXPECT_TRUE(fs::exists(data() / "Resources" / "gfx" / "a.png"));
}

}  // namespace
}  // namespace kaltest
