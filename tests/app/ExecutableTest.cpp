#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The real executable, as a user starts it: exit codes and the one line each failure says.
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kal_exe_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "empty");
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        if (!elsewhere_.empty()) fs::remove_all(elsewhere_);
    }

    // Runs the executable in `cwd` with KAL_RESOURCES unset.
    Outcome run(const std::vector<std::string>& args, const fs::path& cwd = fs::current_path()) const {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            if (::chdir(cwd.c_str()) != 0) ::_exit(126);
            ::unsetenv("KAL_RESOURCES");
            ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(exe_.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(exe_.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read(out), read(err)};
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string tree() { return fs::absolute("placeholder-resources").string(); }

    fs::path dir_;
    std::string exe_ = KAL_APP_PATH;
    fs::path elsewhere_;  // a folder outside dir_, removed too
};

TEST_F(ExecutableTest, ExitCodesAndTheLineEachFailureSays) {
    std::ofstream(path("script.txt")) << "0.1 background\n";
    std::ofstream(path("bad.txt")) << "# fine\n0.1 background\nsoon touch 1 2\n";
    const std::string t = tree();
    struct Row {
        std::vector<std::string> args;
        int code;
        const char* says;  // in the first line of stderr
    };
    const std::vector<Row> rows = {
        {{"--headless", "--quit-after", "0.1", "--resources", t}, 0, "headless (--headless)"},
        {{"--headless", "--quit-after", "0.1", "--resources", t, "--scene", "Scene02"}, 0, "headless"},
        {{"--fullscreen"}, 2, "unknown option: --fullscreen"},
        {{"--scene", "Scene99", "--resources", t}, 2, "no scene named \"Scene99\" (scenes: "},
        {{"--scene", "", "--resources", t}, 2, "no scene named \"\""},
        {{"--quit-after", "inf"}, 2, "--quit-after inf: too large"},
        {{"--quit-after", "1e12"}, 2, "--quit-after 1e12: too large"},
        {{"--quit-after", "-1"}, 2, "--quit-after -1: a negative time"},
        {{"--screenshot", "-1:" + path("a.png")}, 2, "a negative time"},
        {{"--quit-after", "1", "--screenshot", "2:" + path("a.png")}, 2, "at 2 s, after --quit-after 1 s"},
        {{"--quit-after", "1", "--dump", "1.5:" + path("a.json")}, 2, "it would never be written"},
        {{"--resources", t, "--screenshot", "0.1:" + path("none/a.png")}, 2, "cannot be written, no folder"},
        {{"--resources", t, "--dump", "0.1:" + path("empty")}, 2, "cannot be written, it is a folder"},
        {{"--script", path("empty")}, 2, "cannot read script"},
        {{"--script", path("missing.txt")}, 2, "cannot read script"},
        {{"--script", path("bad.txt")}, 2, "bad.txt:3: no time in seconds at the start of \"soon touch 1 2\"; a line is "
                                          "\"SECONDS EVENT\""},
        {{"--at", "-2:background"}, 2, "--at: a negative time in \"-2:background\"; expected SECONDS:EVENT"},
        {{"--script", path("script.txt"), "--trace", path("script.txt")}, 2, "the trace would overwrite it"},
        {{"--resources", path("empty")}, 1, "is empty"},
        {{"--resources", path("missing")}, 1, "no resource tree at "},
    };
    for (const Row& row : rows) {
        std::string line;
        for (const auto& a : row.args) line += a + " ";
        SCOPED_TRACE(line);
        const Outcome o = run(row.args);
        EXPECT_EQ(o.code, row.code) << o.err;
        const std::string first = o.err.substr(0, o.err.find('\n'));
        EXPECT_NE(first.find(row.says), std::string::npos) << o.err;
        if (row.code != 0) {
            EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
        }
    }
    EXPECT_EQ(read(path("script.txt")), "0.1 background\n") << "the refused trace left the script alone";
}

TEST_F(ExecutableTest, HelpListsEveryOptionAndTheSceneNamesAndNothingElse) {
    const Outcome o = run({"--help"});
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.err, "") << "no debug line before the help";
    for (const char* option : {"--headless", "--quit-after", "--screenshot", "--script", "--at", "--trace", "--dump",
                               "--seed", "--resources", "--size", "--scene", "--help"}) {
        EXPECT_NE(o.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    // In catalogue order: the framing scenes come before the pages.
    const std::size_t scenes = o.out.find("scenes for --scene: ");
    EXPECT_NE(scenes, std::string::npos) << o.out;
    EXPECT_NE(o.out.find("Scene01, Scene02", scenes), std::string::npos) << o.out;
}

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
    for (const fs::path& base : {fs::temp_directory_path(), fs::path(P_tmpdir)}) {
        if (treeAbove(fs::canonical(base))) continue;
        std::string made = (fs::canonical(base) / "kal_exe_copy_XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr) << made;
        elsewhere_ = made;
        break;
    }
    if (elsewhere_.empty()) GTEST_SKIP() << "a resource tree above every temporary folder";
    const fs::path exeDir = elsewhere_ / "bin";
    fs::create_directories(exeDir);
    fs::create_directories(elsewhere_ / "empty");
    fs::copy_file(KAL_APP_PATH, exeDir / "kalimerta");
    exe_ = (exeDir / "kalimerta").string();

    const Outcome o = run({"--quit-after", "1"}, elsewhere_ / "empty");
    EXPECT_EQ(o.code, 1);
    const std::string expected =
        "no resource tree found; looked in " + (elsewhere_ / "empty" / "Resources").string() + ", " +
        (exeDir / "Resources").string() + ", " + (elsewhere_ / "Resources").string() + ", ";
    EXPECT_EQ(o.err.rfind(expected, 0), 0u) << o.err;
    EXPECT_NE(o.err.find(" " + elsewhere_.parent_path().string() + "/Resources"), std::string::npos)
        << "the executable's parent folders too: " << o.err;
    EXPECT_EQ(o.err.find("HILANG"), std::string::npos);
}

}  // namespace
