/*
 * Starts the built executable in a forked child for each case and checks its exit code, what it
 * prints and the files it leaves. The fixture makes a fresh folder for each test, and run() sends
 * the child's two output streams to files there, waits for it to end and returns an Outcome. Two
 * of the tests loop over tables of rows, one child a row. The runs of a test share its folder, so
 * a file left by one row is still there for the next.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The real executable, as a user starts it: exit codes and the one line each failure says.
namespace kaltest {

namespace {

namespace fs = std::filesystem;

// The code is the child's exit status, or 128 plus the signal number when a signal ended it.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// What the child may use, so a fault shows as a failed row instead of a hung
// suite or a machine out of memory.
struct Limits {
    bool refusal = false;  // refused before it starts: little memory
    rlim_t fileSize = 0;   // bytes any file it writes may hold (0: no limit); a full disk
};

// The left list is taken by value, so the caller's own stays unchanged: {"a"} + {"b", "c"} gives
// {"a", "b", "c"}.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("kal_exe_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left its folder behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "empty");
        // run() points XDG_DATA_HOME here, so what the child saves there goes with the folder and
        // not into the user's own data.
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        if (!elsewhere_.empty()) fs::remove_all(elsewhere_);
    }

    // Runs the executable in `cwd` with KAL_RESOURCES unset.
    Outcome run(const std::vector<std::string>& args, const fs::path& cwd = fs::current_path(),
                Limits limits = {}) const {
        // Files instead of pipes: the parent reads only after the child has ended, and a child
        // that filled a pipe would block for good.
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const pid_t pid = ::fork();
        // The child must leave through execv or _exit. If it returned from here, a second process
        // would carry on with the test suite.
        if (pid == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            // The working folder changes only after both output files are open. Exit code 126
            // means the chdir failed and 127 that the exec did. The alarm set next is kept across
            // exec, so a hung run is ended after 60 seconds.
            if (::chdir(cwd.c_str()) != 0) ::_exit(126);
            ::alarm(60);
#if !defined(__SANITIZE_ADDRESS__)
            // With 1 GiB of address space a runaway allocation fails inside the child.
            // AddressSanitizer builds leave this out, because their shadow memory alone reserves
            // far more than that.
            if (limits.refusal) {
                const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
                ::setrlimit(RLIMIT_AS, &memory);
            }
#endif
            if (limits.fileSize) {
                // An ignored signal stays ignored across exec, while a handler would be reset.
                // With the default action the signal would kill the run before it could report the
                // failed write.
                std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails as on a full disk
                // The limit also holds for the files behind stdout and stderr, so with 1024 bytes
                // the run's own messages have to fit in that too.
                const rlimit size{limits.fileSize, limits.fileSize};
                ::setrlimit(RLIMIT_FSIZE, &size);
            }
            ::unsetenv("KAL_RESOURCES");
            ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
            // execv asks for pointers to non-const characters but does not change them, hence the
            // casts. The strings belong to exe_ and args, which outlive the call.
            std::vector<char*> argv{const_cast<char*>(exe_.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            // execv finds the end of the list by this null pointer.
            argv.push_back(nullptr);
            ::execv(exe_.c_str(), argv.data());
            ::_exit(127);
        }
        // Waiting first means both files are complete when they are read below.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A run ended by the alarm gives 128 + 14 = 142 on Linux, a code that no test here
        // expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read(out), read(err)};
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Made absolute against the test's own working folder, so it still holds when the child runs
    // in another one.
    static std::string tree() { return fs::absolute("placeholder-resources").string(); }

    fs::path dir_;
    // The test that runs a copy from another folder puts the copy's path here before it calls
    // run().
    std::string exe_ = KAL_APP_PATH;
    fs::path elsewhere_;  // a folder outside dir_, removed too
};

TEST_F(ExecutableTest, ExitCodesAndTheLineEachFailureSays) {
    // Each of these streams is a temporary, closed at the end of its statement, so the text is in
    // the file before a child opens it.
    std::ofstream(path("script.txt")) << "0.1 background\n";
    std::ofstream(path("bad.txt")) << "# fine\n0.1 background\nsoon touch 1 2\n";
    std::ofstream(path("nan.txt")) << "0.05 touch nan nan\n";
    // The second line has 2 + 5000 = 5002 bytes, over the limit of 4096 although it is only a
    // comment.
    std::ofstream(path("long.txt")) << "0.1 background\n# " << std::string(5000, 'x') << "\n";
    // 4 + 4000 = 4004 bytes stay under the line limit, so this one is refused as an event and not
    // for its length.
    std::ofstream(path("wordy.txt")) << "0.1 " << std::string(4000, 'y') << "\n";
    {
        std::ofstream big(path("big.txt"));
        // Each line has 2 + 60 + 1 = 63 bytes, so the file has 1,260,000, past the 1,048,576 of 1
        // MiB while every line is short.
        for (int i = 0; i < 20000; ++i) big << "# " << std::string(60, 'z') << "\n";  // 1.2 MiB of comments
    }
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang until the
    // alarm.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // The symbolic link and the hard link below give one file two names, so comparing path strings
    // would not show that an output hits it.
    fs::create_symlink(path("script.txt"), path("link.txt"));
    std::ofstream(path("shot.png")) << "an earlier shot";
    fs::create_hard_link(path("shot.png"), path("same-shot.png"));
    std::ofstream(path("kept.trace")) << "an earlier trace\n";
    const std::string t = tree();
    // Runs as far as the end of its first tenth of a second: a run that should
    // have been refused ends with 0.
    const auto briefly = [&t](const std::vector<std::string>& args) {
        // The row's arguments follow these, so a row may give an option a second time, as the one
        // with --quit-after 0x2 does.
        return std::vector<std::string>{"--headless", "--quit-after", "0.1", "--resources", t} + args;
    };
    // In the rows below, 2 goes with refused arguments or scripts, 1 with a resource tree that is
    // missing or empty, and 0 with a run that reached its end.
    struct Row {
        std::vector<std::string> args;
        int code;
        std::string says;  // in the first line of stderr, the only one when the run is refused
    };
    // The first --size row is 2^32 + 320 by 2^32 + 240: a reader that kept only 32 bits would take
    // it for 320x240. The last row holds values at the edge of what is accepted, such as 16384
    // pixels and a coordinate of 100000.
    const std::vector<Row> rows = {
        {briefly({}), 0, "headless (--headless)"},
        {briefly({"--scene", "Scene02"}), 0, "headless"},
        {{"--fullscreen"}, 2, "unknown option: \"--fullscreen\""},
        {{"--scene", "Scene99", "--resources", t}, 2, "no scene named \"Scene99\" (scenes: "},
        {{"--scene", "", "--resources", t}, 2, "no scene named \"\""},
        {{"--quit-after", "1e12"}, 2, "--quit-after \"1e12\": too large"},
        {{"--quit-after", "-1"}, 2, "--quit-after \"-1\": a negative time"},
        {{"--screenshot", "-1:" + path("a.png")}, 2, "a negative time"},
        {{"--quit-after", "1", "--screenshot", "2:" + path("a.png")}, 2, "at 2 s, after --quit-after 1 s"},
        {{"--quit-after", "1", "--dump", "1.5:" + path("a.json")}, 2, "it would never be written"},
        {{"--resources", t, "--screenshot", "0.1:" + path("none/a.png")}, 2, "cannot be written, no folder"},
        {{"--resources", t, "--dump", "0.1:" + path("empty")}, 2, "cannot be written, it is a folder"},
        {{"--script", path("empty")}, 2, "cannot read script"},
        {{"--script", path("missing.txt")}, 2, "cannot read script"},
        {{"--script", path("bad.txt")},
         2,
         "bad.txt:3: no time in seconds at the start of \"soon touch 1 2\"; a line is "
         "\"SECONDS EVENT\""},
        {{"--at", "-2:background"}, 2, "--at: a negative time in \"-2:background\"; expected SECONDS:EVENT"},
        {{"--resources", path("empty")}, 1, "is empty"},
        {{"--resources", path("missing")}, 1, "no resource tree at "},

        // Checked before anything is said or searched.
        {briefly({"--trace", path("none/t.txt")}), 2,
         "--trace " + path("none/t.txt") + ": cannot be written, no folder"},
        {{"--resources", path("missing"), "--dump", "1:" + path("none/a.json")}, 2, "no folder"},
        {{"--trace", path("kept.trace"), "--screenshot", "1:" + path("none/a.png")}, 2, "no folder"},

        // An output never overwrites a script or another output; devices and pipes take any number.
        {{"--script", path("script.txt"), "--trace", path("link.txt")}, 2, "the trace would overwrite it"},
        {briefly({"--script", path("script.txt"), "--dump", "0.1:" + path("script.txt")}), 2,
         "is the --script file: the dump would overwrite it"},
        {briefly({"--script", path("script.txt"), "--screenshot", "0.1:" + path("link.txt")}), 2,
         "is the --script file: the screenshot would overwrite it"},
        {briefly({"--trace", path("new.txt"), "--dump", "0.1:" + path("new.txt")}), 2, "name one file"},
        {briefly({"--dump", "0.05:" + path("d.json"), "--dump", "0.1:" + path("d.json")}), 2,
         "name one file: one would overwrite the other"},
        {briefly(
             {"--screenshot", "0.05:" + path("shot.png"), "--screenshot", "0.1:" + path("same-shot.png")}),
         2, "name one file"},
        {briefly({"--trace", "/dev/null", "--dump", "0.1:/dev/null", "--screenshot", "0.1:/dev/null"}), 0,
         "headless"},

        // Scripts within bounds: regular files only, 1 MiB, lines of 4096 bytes, messages of 80 characters.
        {briefly({"--script", path("fifo")}), 2, "fifo: not a regular file"},
        {briefly({"--script", "/dev/zero"}), 2, "/dev/zero: not a regular file"},
        {briefly({"--script", path("big.txt")}), 2, "big.txt: over 1 MiB"},
        {briefly({"--script", path("long.txt")}), 2, "long.txt:2: a line over 4096 bytes: \"# xxx"},
        {briefly({"--script", path("wordy.txt")}), 2, "wordy.txt:1: not an event: \"0.1 yyy"},
        {briefly({"--at", "0.1:webview link " + std::string(5000, 'w')}), 2, "--at: a line over 4096 bytes"},

        // Numbers are read strictly, the whole text, within their range.
        {briefly({"--size", "4294967616x4294967536"}), 2, "each side is 1 to 16384 pixels"},
        {briefly({"--size", "16385x240"}), 2, "each side is 1 to 16384 pixels"},
        {briefly({"--size", " 320x240"}), 2, "--size: expected WxH in pixels, got \" 320x240\""},
        {briefly({"--quit-after", "0x2"}), 2, "--quit-after \"0x2\": not a time in seconds"},
        {{"--quit-after", "inf"}, 2, "--quit-after \"inf\": not a time in seconds"},
        {briefly({"--at", "inf:background"}), 2, "no time in seconds at the start of \"inf:"},
        {briefly({"--at", "0.05:touch inf -inf"}), 2, "not an event: \"0.05:touch inf -inf\""},
        {briefly({"--at", "0.05:touch 100001 0"}), 2, "a coordinate outside -100000 to 100000"},
        {briefly({"--script", path("nan.txt")}), 2, "nan.txt:1: not an event"},
        {briefly({"--at", "5e-2:touch -1.5e2 1E5 move 100000 -100000", "--size", "16x16384"}), 0, "headless"},
    };
    for (const Row& row : rows) {
        // Each argument is cut to 100 characters, so the 5000-character ones do not flood a
        // failure message.
        std::string line;
        for (const auto& a : row.args) line += a.substr(0, 100) + " ";
        SCOPED_TRACE(line);
        // Only rows that expect a refusal get the small memory; a run that really starts is not
        // held to it.
        const Outcome o = run(row.args, fs::current_path(), {row.code == 2});
        EXPECT_EQ(o.code, row.code) << o.err.substr(0, 2000);
        // Without a newline, find gives npos and the whole text counts as the first line.
        const std::string first = o.err.substr(0, o.err.find('\n'));
        EXPECT_NE(first.find(row.says), std::string::npos) << o.err.substr(0, 2000);
        // A run that succeeds may log more lines, so the single line is asked only of failures.
        if (row.code != 0) {
            EXPECT_EQ(lines(o.err), 1u) << "one line: " << o.err.substr(0, 2000);
            EXPECT_LT(o.err.size(), 600u) << "what it quotes is cut short";
        }
    }
    // Reading the script here also covers the rows that aimed at it through link.txt, as shot.png
    // covers same-shot.png.
    EXPECT_EQ(read(path("script.txt")), "0.1 background\n") << "the refused outputs left the script alone";
    EXPECT_EQ(read(path("shot.png")), "an earlier shot");
    EXPECT_EQ(read(path("kept.trace")), "an earlier trace\n") << "a refused run leaves an earlier trace";
    EXPECT_FALSE(fs::exists(path("new.txt")));
}

// A write the disk cannot take fails the run and leaves no part of the file.
TEST_F(ExecutableTest, AnOutputTheDiskCannotTakeFailsTheRun) {
    const std::vector<std::string> aSecond = {"--headless", "--quit-after", "1", "--resources", tree()};
    std::vector<std::string> touches;  // enough trace lines to pass 1 KiB
    // Nine at most: the number is appended to "0.0", so 10 would give 0.010 and break the rising
    // order of the times.
    for (int i = 1; i <= 9; ++i) {
        touches.push_back("--at");
        touches.push_back("0.0" + std::to_string(i) + ":touch 5 5");
    }
    const std::string full = "could not be written: No space left on device";
    struct Row {
        std::vector<std::string> args;
        // Zero for the /dev/full rows, since that device itself refuses every write with "No space
        // left on device". A write past the limit fails with "File too large" instead.
        rlim_t fileSize;     // a disk that fills during the write: no file grows past it
        std::string says;    // once on stderr
        // Empty skips the check, as for /dev/full, which is a device and stays.
        std::string leaves;  // no file here afterwards
    };
    const std::vector<Row> rows = {
        {{"--screenshot", "1:/dev/full"}, 0, "screenshot /dev/full " + full, ""},
        {{"--trace", "/dev/full"}, 0, "trace /dev/full " + full, ""},
        {{"--dump", "1:/dev/full"}, 0, "scene dump /dev/full at 1.000 s could not be written", ""},
        {{"--screenshot", "0.5:" + path("shot.png")},
         1024,
         "screenshot " + path("shot.png") + " could not be written",
         path("shot.png")},
        {{"--dump", "0.5:" + path("tree.json")}, 1024, "scene dump " + path("tree.json"), path("tree.json")},
        {touches + std::vector<std::string>{"--trace", path("run.trace")}, 1024,
         "trace " + path("run.trace") + " could not be written: File too large", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.says);
        const Outcome o = run(aSecond + row.args, fs::current_path(), {false, row.fileSize});
        EXPECT_EQ(o.code, 1) << o.err;
        std::size_t saying = 0;
        // After a match the search goes on one character past its start, so the same match is not
        // counted twice; npos ends the loop.
        for (std::size_t at = 0; (at = o.err.find(row.says, at)) != std::string::npos; ++at) ++saying;
        EXPECT_EQ(saying, 1u) << o.err;
        EXPECT_EQ(o.err.find("I/AppRunner: screenshot"), std::string::npos)
            << "not reported as written: " << o.err;
        if (!row.leaves.empty()) {
            EXPECT_FALSE(fs::exists(row.leaves));
        }
    }
}

TEST_F(ExecutableTest, HelpListsEveryOptionAndTheSceneNamesAndNothingElse) {
    const Outcome o = run({"--help"});
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.err, "") << "no debug line before the help";
    for (const char* option : {"--headless", "--quit-after", "--screenshot", "--script", "--at", "--trace",
                               "--dump", "--seed", "--resources", "--size", "--scene", "--help"}) {
        // Two spaces before and one after match an entry of the option list, so the later "scenes
        // for --scene: " does not count as the entry for --scene.
        EXPECT_NE(o.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    // In catalogue order: the framing scenes come before the pages.
    const std::size_t scenes = o.out.find("scenes for --scene: ");
    EXPECT_NE(scenes, std::string::npos) << o.out;
    // The search starts at the heading, so the names must come after it. If the heading is absent,
    // scenes is npos and this fails as well.
    EXPECT_NE(o.out.find("Scene01, Scene02", scenes), std::string::npos) << o.out;
}

// The places are compared as text and in order: the working folder first, then the executable's
// folder, then its parents.
TEST_F(ExecutableTest, WithoutATreeItSaysEveryPlaceItLooked) {
    // A copy of the executable (a link resolves back to the build folder) in a folder with no tree above
    // it. The build folder and so the temporary folder of the tests usually lie in the clone, whose
    // Resources/ the README's first command makes; the system's temporary folder comes next.
    const auto treeAbove = [](fs::path d) {
        for (; d != d.root_path(); d = d.parent_path()) {
            if (fs::is_directory(d / "Resources")) return true;
        }
        return false;
    };
    // The first follows TMPDIR where that is set, the second is the C library's fixed default, so
    // the two can differ.
    for (const fs::path& base : {fs::temp_directory_path(), fs::path(P_tmpdir)}) {
        if (treeAbove(fs::canonical(base))) continue;
        // The path is resolved before use, so the names expected below contain no symbolic link
        // that the executable might report resolved. mkdtemp then replaces the six X's in this
        // string, which is why it is a writable local.
        std::string made = (fs::canonical(base) / "kal_exe_copy_XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr) << made;
        // Stored at once, so TearDown removes the folder even if a later step fails.
        elsewhere_ = made;
        break;
    }
    if (elsewhere_.empty()) GTEST_SKIP() << "a resource tree above every temporary folder";
    const fs::path exeDir = elsewhere_ / "bin";
    fs::create_directories(exeDir);
    fs::create_directories(elsewhere_ / "empty");
    fs::copy_file(KAL_APP_PATH, exeDir / "kalimerta");
    exe_ = (exeDir / "kalimerta").string();

    // The child starts in a folder beside bin, which makes the working folder and the executable's
    // folder two separate entries in the list.
    const Outcome o = run({"--quit-after", "1"}, elsewhere_ / "empty");
    EXPECT_EQ(o.code, 1);
    const std::string expected =
        "no resource tree found; looked in " + (elsewhere_ / "empty" / "Resources").string() + ", " +
        (exeDir / "Resources").string() + ", " + (elsewhere_ / "Resources").string() + ", ";
    // rfind from position 0 can match only at the very start, so no other output may come before
    // the message.
    EXPECT_EQ(o.err.rfind(expected, 0), 0u) << o.err;
    EXPECT_NE(o.err.find(" " + elsewhere_.parent_path().string() + "/Resources"), std::string::npos)
        << "the executable's parent folders too: " << o.err;
    EXPECT_EQ(o.err.find("HILANG"), std::string::npos);
}

}  // namespace
}  // namespace kaltest
