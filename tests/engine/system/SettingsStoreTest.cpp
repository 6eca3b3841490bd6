/*
 * Checks how the settings store keeps typed values in one JSON file that several processes may
 * share. The fixture points the singleton at a file in a folder of its own. Setters save at once,
 * and reopening drops the view in memory and reads the file again, which is how a test tells a
 * saved value from a remembered one. Other instances of the app are forked children that report
 * through pipes or exit codes. A save is expected to replace the file as a whole, to carry over
 * only the keys this instance changed, and to leave no temporary file behind.
 */
#include "engine/system/SettingsStore.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "SystemTest.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

namespace fs = std::filesystem;

namespace {

using eng::SettingsStore;

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewrites the file in place, as another program might. The temporary stream is closed, and so
// flushed, at the end of the statement.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Text cut short does not parse, and RapidJSON by default also rejects anything after the root
// value, so true means exactly one complete object.
bool isWholeObject(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}

// Runs fn in a forked child, which stands for another instance of the app (or
// for a load that may crash); gives what fn reported, plus how the child
// ended when it did not exit normally.
std::string inChild(const std::function<std::string()>& fn) {
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    // The child must leave through _exit. Returning from here would run the rest of the test and
    // TearDown() in the child too, and delete the folder the parent still uses.
    if (pid == 0) {
        ::close(report[0]);
        // Failures recorded by gtest in the child would be lost with it, so fn gives its findings
        // as text.
        const std::string text = fn();
        const ssize_t written = ::write(report[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(report[1]);
    // The parent has closed its own write end by now; with it open, the loop below would not reach
    // the end of the file. Reading comes before waitpid so that a child with a long report does
    // not block on a full pipe.
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        // An interrupted read is tried again; any other error ends the loop with what has arrived
        // so far.
        if (n < 0 && errno != EINTR) break;
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The signal is checked first because WEXITSTATUS means something only for a child that exited
    // normally.
    if (WIFSIGNALED(status)) return text + "child killed by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return text + "child exited with " + std::to_string(WEXITSTATUS(status));
    return text;
}

// Collects what went wrong in a child, for inChild to report.
struct Faults {
    std::string text;
    void check(bool ok, const std::string& what) {
        // Faults add up as "a; b; ", so an empty text means that every check held.
        if (!ok) text += what + "; ";
    }
};

class SettingsStoreTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        dir_ = fs::temp_directory_path() / ("kal_settings_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "settings.json";
        store().open(file_.string());
    }
    void TearDown() override {
        // The singleton still holds this path afterwards; the next SetUp() opens another file
        // before the store is used.
        fs::remove_all(dir_);
        SystemTest::TearDown();
    }
    SettingsStore& store() { return SettingsStore::getInstance(); }
    void reopen() { store().open(file_.string()); }
    // Names in the folder besides the settings file itself (temporary files, copies set aside).
    std::vector<std::string> othersInFolder() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path() != file_) out.push_back(e.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted to make the result
        // comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SettingsStoreTest, EveryTypeRoundTripsUnderAnyKeyAcrossAReopen) {
    // The keys include the empty one, characters that JSON must escape, a nul inside the text and
    // a letter outside ASCII. The explicit length of 7 keeps the nul, at which a plain literal
    // would end.
    const std::string keys[] = {
        "", "MUSIC", "105O97O88Q", "quote\" back\\slash\nline", std::string("nul\0key", 7), "\xC3\xB1"};
    const std::string text = std::string("a\0b \"c\" \\ \t", 11);
    for (const std::string& k : keys) {
        store().setBool(k + "/b", false);
        store().setInt(k + "/i", INT_MIN);
        store().setFloat(k + "/f", 0.1f);
        store().setString(k + "/s", text);
        // An empty string is a value, not an absence: reading it back must give "" and not the
        // default.
        store().setString(k, "");
    }
    // The first pass reads the values as set, the second reads them as loaded from the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& k : keys) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " key " << k);
            EXPECT_FALSE(store().getBool(k + "/b", true));
            EXPECT_EQ(store().getInt(k + "/i", 0), INT_MIN);
            // Exact equality is intended: 0.1f must come back from the file as the same float.
            EXPECT_EQ(store().getFloat(k + "/f", 0.0f), 0.1f);
            EXPECT_EQ(store().getString(k + "/s", ""), text);
            EXPECT_EQ(store().getString(k, "default"), "");
        }
        reopen();
    }
    EXPECT_TRUE(othersInFolder().empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
    store().setInt("other", 3);
    EXPECT_TRUE(store().getBool("EFFECT", true));
    EXPECT_FALSE(store().getBool("EFFECT", false));
    EXPECT_EQ(store().getInt("", -7), -7);
    EXPECT_EQ(store().getFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(store().getString("x", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, GettersOfAnotherTypeConvertTheStoredValue) {
    store().setBool("bool", true);
    store().setInt("int", -42);
    store().setFloat("float", -2.75f);
    store().setFloat("huge", 1e20f);
    store().setString("true", "true");
    store().setString("num", "12.5 apples");
    store().setString("zero", "0");
    store().setString("word", "apples");
    reopen();  // the conversions hold for values read back from the file too
    struct Row {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults passed below: true, 99, 9.5f, "-".
    const Row rows[] = {
        {"bool", true, 1, 1.0f, "true"},      {"int", true, -42, -42.0f, "-42"},
        {"float", true, -2, -2.75f, "-2.75"}, {"huge", true, 99, 1e20f, "1e+20"},
        {"true", true, 99, 9.5f, "true"},     {"num", true, 12, 12.5f, "12.5 apples"},
        {"zero", false, 0, 0.0f, "0"},        {"word", true, 99, 9.5f, "apples"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(store().getBool(r.key, true), r.asBool);
        EXPECT_EQ(store().getInt(r.key, 99), r.asInt);
        EXPECT_EQ(store().getFloat(r.key, 9.5f), r.asFloat);
        EXPECT_EQ(store().getString(r.key, "-"), r.asString);
    }
    // In the table "word" gives true with a default of true. False here shows that this was the
    // default and not a conversion.
    EXPECT_FALSE(store().getBool("word", false));
}

TEST_F(SettingsStoreTest, NonFiniteFloatsSurviveTheFile) {
    store().setFloat("inf", -INFINITY);
    store().setFloat("nan", NAN);
    // JSON has no literal for infinity or NaN, so the store has to write them in a form that it
    // can read back.
    reopen();
    EXPECT_EQ(store().getFloat("inf", 0.0f), -INFINITY);
    // NaN compares unequal even to itself, so equality could not be used here.
    EXPECT_TRUE(std::isnan(store().getFloat("nan", 0.0f)));
}

TEST_F(SettingsStoreTest, AChangeReplacesTheFileInsteadOfRewritingIt) {
    store().setInt("a", 1);
    const fs::path link = dir_ / "before.json";
    // The hard link is a second name for the same file, so the old contents stay within reach once
    // file_ names a new one.
    fs::create_hard_link(file_, link);
    store().setInt("a", 2);
    // A file rewritten in place would change under the old link too.
    EXPECT_NE(readFile(link), readFile(file_));
    // The old file is still complete and loads with the value from before the change.
    store().open(link.string());
    EXPECT_EQ(store().getInt("a", 0), 1);
}

TEST_F(SettingsStoreTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // In order: an object cut short, a root that is not an object, an empty file, and text after a
    // complete object.
    for (const std::string bad : {"{\"a\": 1", "[1, 2]", "", "{\"a\": 1} trailing"}) {
        SCOPED_TRACE(bad);
        // Removing the copy from the previous round lets this round's copy take the plain .corrupt
        // name.
        fs::remove(file_.string() + ".corrupt");
        writeFile(file_, bad);
        logLines.clear();
        reopen();
        EXPECT_EQ(store().getInt("a", -1), -1);
        EXPECT_EQ(countLogged("moved to"), 1);
        EXPECT_EQ(readFile(file_.string() + ".corrupt"), bad);
        // The save must leave a good file. The count of moves stays at 1 over the next reopening,
        // so nothing more was set aside.
        store().setInt("b", 5);
        reopen();
        EXPECT_EQ(store().getInt("b", 0), 5);
        EXPECT_EQ(countLogged("moved to"), 1);
    }
}

TEST_F(SettingsStoreTest, EachLaterUnreadableFileIsSetAsideBesideTheEarlierCopies) {
    const std::string bad[] = {"{\"first\"", "[\"second\"]", "third"};
    for (const std::string& text : bad) {
        writeFile(file_, text);
        reopen();
    }
    EXPECT_EQ(countLogged("moved to"), 3);
    // The oldest copy keeps the plain name and later ones take .1 and .2, so no copy is
    // overwritten.
    EXPECT_EQ(readFile(file_.string() + ".corrupt"), bad[0]);
    EXPECT_EQ(readFile(file_.string() + ".corrupt.1"), bad[1]);
    EXPECT_EQ(readFile(file_.string() + ".corrupt.2"), bad[2]);
}

// A directory aborted the load with a stream exception; a FIFO blocked it for
// ever; a link to itself was taken for a missing file and replaced.
TEST_F(SettingsStoreTest, APathThatIsNoRegularFileGivesDefaultsAndIsLeftAlone) {
    struct Row {
        const char* name;
        void (*make)(const fs::path&);
        // Tells whether the path is still the kind of entry that make() put there.
        bool (*still)(const fs::path&);
    };
    const Row rows[] = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         [](const fs::path& p) { return fs::is_symlink(p); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove_all(file_);
        r.make(file_);
        logLines.clear();
        ::alarm(10);  // a load that blocks ends the test run instead of hanging it
        reopen();
        ::alarm(0);
        EXPECT_EQ(store().getInt("MUSIC", -1), -1);
        EXPECT_EQ(countLogged("for this run only"), 1);
        // The change lives in memory alone: it reads back, but no second line is logged, the path
        // keeps its kind and no other file appears.
        store().setInt("MUSIC", 0);
        EXPECT_EQ(store().getInt("MUSIC", -1), 0);
        EXPECT_EQ(logLines.size(), 1u);
        EXPECT_TRUE(r.still(file_));
        EXPECT_TRUE(othersInFolder().empty());
    }
}

// Permission denied: taken for a missing file, it was replaced by a file of
// the one value changed. Root opens any file, so as root the child drops to
// an unprivileged user who owns the folder, as an app owns its data folder.
TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedIsNeitherReadNorReplaced) {
    store().setString("kept", "yes");
    const std::string before = readFile(file_);
    fs::permissions(file_, fs::perms::none);
    // Runs in a child because dropping root cannot be undone; the parent keeps its rights for the
    // checks that follow.
    const std::string report = inChild([this] {
        constexpr uid_t kNobody = 65534;
        // The order matters: changing the owner and the groups needs root, so setuid comes last.
        if (::geteuid() == 0 &&
            (::chown(dir_.c_str(), kNobody, kNobody) != 0 || ::setgroups(0, nullptr) != 0 ||
             ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            return std::string("could not become an unprivileged user");
        }
        Faults f;
        // The child starts with a copy of the parent's log lines, so they are cleared before
        // counting.
        logLines.clear();
        reopen();
        f.check(store().getString("kept", "default") == "default", "a value was read");
        f.check(countLogged("for this run only") == 1, "not logged once");
        store().setString("kept", "changed");
        f.check(store().getString("kept", "") == "changed", "the change is not kept in memory");
        f.check(logLines.size() == 1, "more was logged");
        return f.text;
    });
    EXPECT_EQ(report, "");
    // The file must be readable again before its contents can be compared with those saved
    // earlier.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(file_), before);
    EXPECT_TRUE(othersInFolder().empty());
}

// The recursive parser overflowed the stack about 131,000 levels down.
TEST_F(SettingsStoreTest, NestingAsDeepAsAnyGivesNoCrash) {
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    struct Row {
        const char* name;
        std::string text;
        bool setAside;
    };
    // A deep member does not stop the scalar beside it from being read, so that file stays in
    // place. In the second row the root is an array and not an object, so the file is set aside
    // and a has its default of -1.
    const Row rows[] = {
        {"a member of the object", "{\"a\": 1, \"deep\": " + deep + "}", false},
        {"the whole file", deep, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove(file_.string() + ".corrupt");
        writeFile(file_, r.text);
        // In a child, a stack overflow comes back as "child killed by signal" in the report
        // instead of ending the test run.
        const std::string report = inChild([this, &r] {
            Faults f;
            logLines.clear();
            reopen();
            f.check(store().getInt("a", -1) == (r.setAside ? -1 : 1), "the scalar member was not read");
            f.check(countLogged("moved to") == (r.setAside ? 1 : 0), "set aside wrongly");
            // A save takes over keys from the file, so the deep text is met once more here. Both a
            // and b have to be there after the reopening.
            store().setInt("b", 2);
            reopen();
            f.check(store().getInt("a", -1) == (r.setAside ? -1 : 1) && store().getInt("b", -1) == 2,
                    "the next save lost a value");
            f.check(logLines.size() == (r.setAside ? 1u : 0u), "more was logged");
            return f.text;
        });
        EXPECT_EQ(report, "");
    }
}

// Writes beyond the size limit fail as on a full disk.
TEST_F(SettingsStoreTest, AWriteThatCannotBeFinishedKeepsTheOldFile) {
    const auto withSmallFiles = [](const std::function<void()>& fn) {
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write past the limit raises SIGXFSZ, which kills the process by default. With the
        // signal ignored, the write fails with EFBIG and the store can handle it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, so it can be raised again without privileges. The value
        // of 10000 characters cannot fit in 4096 bytes, while the small file saved before does.
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        fn();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    };
    const std::string big(10000, 'n');
    store().setString("k", "old");
    const std::string before = readFile(file_);
    withSmallFiles([&] { store().setString("k", big); });
    EXPECT_EQ(countLogged("could not write settings file"), 1);
    EXPECT_EQ(readFile(file_), before);
    EXPECT_TRUE(othersInFolder().empty());
    // Reopening drops the value that was kept only in memory, so the last one saved comes back.
    reopen();
    EXPECT_EQ(store().getString("k", ""), "old");
    // The change that failed goes with the next save that succeeds.
    withSmallFiles([&] { store().setString("k", big); });
    store().setInt("later", 1);
    reopen();
    EXPECT_EQ(store().getString("k", ""), big);
}

// Several instances of the app share one settings file: each saves through a
// temporary file of its own, so the file is always one whole document.
TEST_F(SettingsStoreTest, SeveralWritersAtOnceLeaveOneWholeDocument) {
    constexpr int kWriters = 8;
    constexpr int kWrites = 60;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            reopen();
            // Each writer has a key of its own, w0 to w7, and its values grow from 2000 to 2059
            // characters, so the file's length keeps changing while the parent reads it.
            for (int i = 0; i < kWrites; ++i)
                store().setString("w" + std::to_string(w), std::string(2000 + i, 'a' + w));
            ::_exit(logLines.empty() ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int checked = 0;
    // -1 marks a writer that has not been reaped yet; a clean exit leaves 0.
    std::vector<int> status(kWriters, -1);
    for (int alive = kWriters; alive > 0;) {
        // The parent reads while the writers save. Before the first save there is no file and
        // readFile() gives an empty text, so such a round is not counted.
        if (const std::string text = readFile(file_); !text.empty()) {
            EXPECT_TRUE(isWholeObject(text)) << text.substr(0, 80);
            ++checked;
        }
        alive = 0;
        for (int w = 0; w < kWriters; ++w) {
            // With WNOHANG, waitpid gives 0 while the child runs, and the writer keeps its mark of
            // -1. Once it has ended, the call fills in the status, and the writer is not waited
            // for again.
            if (status[w] == -1 && ::waitpid(writers[w], &status[w], WNOHANG) == 0) {
                status[w] = -1;
                ++alive;
            }
        }
    }
    for (int s : status) EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << "a writer logged a failure";
    // Guards against a run in which the parent never saw the file while the writers were at work.
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(isWholeObject(readFile(file_)));
    EXPECT_TRUE(othersInFolder().empty());
}

// Each instance wrote its whole view, so the last to save undid the changes
// of every instance started before it.
TEST_F(SettingsStoreTest, InstancesChangingDistinctKeysKeepEveryChange) {
    constexpr int kInstances = 8;
    store().setString("before", "kept");
    // A byte in ready says that one instance has loaded the file. Closing go is the signal for all
    // of them to save.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> instances;
    for (int i = 0; i < kInstances; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(go[1]);
            // The child has closed its copy of go's write end by now; with it open, the read below
            // would not see the end of the file.
            reopen();  // every instance has read the file before any saves
            char c = 'r';
            // After sending its byte the child blocks in read until the parent closes go, which
            // makes read give 0.
            bool ok = ::write(ready[1], &c, 1) == 1 && ::read(go[0], &c, 1) == 0;
            store().setInt("k" + std::to_string(i), i);
            ::_exit(ok && logLines.empty() ? 0 : 1);
        }
        instances.push_back(pid);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char c;
    // The parent has closed its write end of ready, so if a child dies early the loop ends with a
    // lower count instead of waiting for ever.
    int loaded = 0;
    while (loaded < kInstances && ::read(ready[0], &c, 1) == 1) ++loaded;
    EXPECT_EQ(loaded, kInstances);
    ::close(go[1]);
    ::close(ready[0]);
    for (pid_t pid : instances) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // This instance loaded the file before the others saved, so it has to read it again to see
    // their keys.
    reopen();
    for (int i = 0; i < kInstances; ++i) EXPECT_EQ(store().getInt("k" + std::to_string(i), -1), i) << i;
    EXPECT_EQ(store().getString("before", ""), "kept");
    EXPECT_TRUE(othersInFolder().empty());
}

TEST_F(SettingsStoreTest, AKeySavedEarlierIsNotWrittenAgainUnlessSetAgain) {
    store().setString("X", "A");
    // The child plays a second instance that changes X in the file while this one still remembers
    // A.
    EXPECT_EQ(inChild([this] {
                  reopen();
                  store().setString("X", "B");
                  return std::string(logLines.empty() ? "" : "logged");
              }),
              "");
    // This save carries only Y. X was saved earlier and not set since, so the B in the file has to
    // survive.
    store().setString("Y", "A");
    EXPECT_EQ(store().getString("X", ""), "A") << "the getters keep this instance's view";
    reopen();
    EXPECT_EQ(store().getString("X", ""), "B");
    EXPECT_EQ(store().getString("Y", ""), "A");
}

// Another program rewrote the file after this instance read it.
TEST_F(SettingsStoreTest, KeysThisInstanceDidNotChangeKeepWhatTheFileHolds) {
    store().setInt("K", 1);
    store().setInt("R", 1);
    // The other program's file has a new value for K, adds Z and drops R.
    writeFile(file_, "{\"K\": 2, \"Z\": 3}");
    // Only Y is merged in, so the file ends up with K 2, Z 3 and Y 4. R, saved earlier by this
    // instance, is not brought back.
    store().setInt("Y", 4);
    EXPECT_EQ(store().getInt("K", -1), 1);
    reopen();
    EXPECT_EQ(store().getInt("K", -1), 2);
    EXPECT_EQ(store().getInt("Z", -1), 3);
    EXPECT_EQ(store().getInt("R", -1), -1);
    EXPECT_EQ(store().getInt("Y", -1), 4);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndTheValueStaysInMemory) {
    // The store does not create the missing folder, so the save fails, but the setter still
    // changes the value in memory.
    store().open((dir_ / "missing-dir" / "settings.json").string());
    store().setString("k", "v");
    EXPECT_EQ(store().getString("k", ""), "v");
    EXPECT_EQ(countLogged("could not write settings file"), 1);
}

TEST_F(SettingsStoreTest, TheDefaultFileLivesInTheWritableDirectory) {
    // This must come before open(), which without an argument takes its folder from FileUtils.
    eng::FileUtils::getInstance().setWritablePath((dir_ / "data").string());
    store().open();
    EXPECT_EQ(store().path(), (dir_ / "data" / SettingsStore::kFileName).string());
    store().setBool("MUSIC", false);
    EXPECT_TRUE(fs::exists(dir_ / "data" / SettingsStore::kFileName));
    // The writable path lies in a folder that TearDown() is about to delete, so the shared
    // FileUtils must not keep it.
    eng::FileUtils::getInstance().reset();
}

}  // namespace
}  // namespace kaltest
