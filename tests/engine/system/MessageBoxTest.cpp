#include "engine/system/MessageBox.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "SystemTest.h"
#include "engine/system/AppVersion.h"
#include "engine/system/RecordingMessageBox.h"
#include "engine/system/SdlMessageBox.h"

namespace kaltest {

namespace {

class MessageBoxTest : public SystemTest {};

// Stands in for the native box: each message stays up until the test lets it go.
struct HeldBox {
    // The returned function captures this and runs on another thread, so the HeldBox has to
    // outlive the box that uses it; the test declares it first, so it is destroyed last.
    eng::SdlMessageBox::Present present() {
        return [this](const std::string& title, const std::string&, std::string&) {
            std::unique_lock<std::mutex> lock(mutex);
            shown.push_back(title);
            changed.notify_all();
            // released is not set back to false, so a box shown after release() returns at once
            // instead of blocking.
            changed.wait(lock, [this] { return released; });
            return true;
        };
    }
    bool waitShown(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        // The limit of five seconds turns a box that does not appear into a failed assertion
        // rather than a hang.
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return shown.size() >= count; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> shown;
    bool released = false;
};

// Shows the box as SDL does on X11: from a forked process, deaf to every
// signal but SIGKILL, that this thread waits for. Left alone it goes after 10 s.
pid_t forkBoxProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, nullptr);
        for (int i = 0; i < 1000; ++i) ::usleep(10000);
        ::_exit(0);
    }
    return pid;
}

// Reads the state letter from the process's stat line in Linux's /proc. No such file means the
// process has ended and been reaped.
bool processGone(pid_t pid) {
    // A zombie no one reaps counts as gone.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The command name stands in parentheses and may contain ')' itself, so the last one counts:
    // in "12 (a) b) Z 1" the four characters from there are ") Z ".
    const auto close = line.rfind(')');
    return close != std::string::npos && line.compare(close, 4, ") Z ") == 0;
}

TEST_F(MessageBoxTest, OneMessageIsUpAtATimeAndTheOthersAreLogged) {
    HeldBox held;
    eng::SdlMessageBox box(held.present());
    box.show("Connection Failed", "first");
    ASSERT_TRUE(held.waitShown(1));
    // The first box is still up, so this message is logged and dropped, not queued for later.
    box.show("Screenshot Captured", "second");
    held.release();
    box.closeShown();  // waits out the first box, which the user closed
    box.show("Connection Failed", "third");
    // The count runs over the whole test: the first and the third message make two.
    ASSERT_TRUE(held.waitShown(2));
    box.closeShown();
    // No box is up after closeShown(), so the list can be read without the mutex.
    EXPECT_EQ(held.shown, (std::vector<std::string>{"Connection Failed", "Connection Failed"}));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "MessageBox: not shown, a message is up: Screenshot Captured: second");
}

TEST_F(MessageBoxTest, ClosingKillsTheProcessShowingTheBoxAndLogsNoFailure) {
    // Both are written by the thread that presents the box and read by the test; a zero boxProcess
    // means that nothing has been forked yet.
    std::atomic<pid_t> boxProcess{0};
    std::atomic<int> boxStatus{0};
    eng::SdlMessageBox box([&](const std::string&, const std::string&, std::string& error) {
        const pid_t pid = forkBoxProcess();
        boxProcess = pid;
        int status = 0;
        ::waitpid(pid, &status, 0);
        boxStatus = status;
        // A killed child did not exit with 0, so this function reports a failure. Since
        // closeShown() caused it, nothing may be logged.
        error = "the box's process failed";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    });
    box.show("Connection Failed", "Could not connect to server.");
    // Waits up to 500 x 10 ms = 5 s for the fork, as closing before it would leave no process to
    // kill.
    for (int i = 0; i < 500 && !boxProcess; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(boxProcess, 0);
    // Left alone the child would stay for 10 s, so an end within 5 s shows that it was cut short.
    const auto start = std::chrono::steady_clock::now();
    box.closeShown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(WIFSIGNALED(boxStatus.load()) && WTERMSIG(boxStatus.load()) == SIGKILL) << boxStatus;
    EXPECT_TRUE(logLines.empty()) << logLines[0];
}

TEST_F(MessageBoxTest, TheBoxGoesWithAnAppThatDies) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The child plays the app. Its box process is a grandchild of the test, which cannot wait for
    // it, so the pid comes back through the pipe and processGone() looks it up.
    const pid_t app = ::fork();
    if (app == 0) {
        ::close(pipeFds[0]);
        eng::SdlMessageBox box([&](const std::string&, const std::string&, std::string&) {
            const pid_t pid = forkBoxProcess();
            (void)!::write(pipeFds[1], &pid, sizeof pid);
            ::waitpid(pid, nullptr, 0);
            return true;
        });
        box.show("Connection Failed", "Could not connect to server.");
        // Keeps the app alive until SIGKILL, so the box's destructor gets no chance to clean up.
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    pid_t boxProcess = 0;
    const bool told = ::read(pipeFds[0], &boxProcess, sizeof boxProcess) == sizeof boxProcess;
    ::close(pipeFds[0]);
    ::kill(app, SIGKILL);
    ::waitpid(app, nullptr, 0);
    // Checked only after the app has been killed and reaped, so a failure here leaves no app
    // process behind.
    ASSERT_TRUE(told);
    bool gone = false;
    // 300 x 10 ms = 3 s is well under the 10 s after which the box process would leave by itself.
    for (int i = 0; i < 300 && !(gone = processGone(boxProcess)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(gone) << "the box's process " << boxProcess << " outlived the app";
}

TEST_F(MessageBoxTest, HeadlessTheTextsGoToTheLogAsReceived) {
    ASSERT_TRUE(eng::SdlMessageBox::isHeadless());
    eng::SdlMessageBox box;
    // The percent signs must come out unchanged; text used as a format string would lose them.
    box.show("Screenshot Captured", "saved 100% to %s %n");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "MessageBox: Screenshot Captured: saved 100% to %s %n");
}

TEST_F(MessageBoxTest, TheRecorderKeepsTitleMessageAndTime) {
    eng::RecordingMessageBox& box = eng::RecordingMessageBox::install();
    advance(1.5);
    eng::MessageBox::getInstance().show("Connection Failed", "Could not connect\n%d");
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_DOUBLE_EQ(box.shown()[0].time, 1.5);
    EXPECT_EQ(box.shown()[0].title, "Connection Failed");
    EXPECT_EQ(box.shown()[0].message, "Could not connect\n%d");
    eng::MessageBox::install(nullptr);
}

TEST(AppVersionTest, IsTheProjectVersion) {
    // Three dot-separated numbers, as CMake's project version gives them.
    const std::string text = eng::AppVersion::text();
    int major = 0, minor = 0, patch = 0, used = 0;
    // %n stores the number of characters read and is not counted in the result, so 3 stands for
    // the three numbers. Comparing used with the length rejects a tail: "1.2.3-rc" gives 5 against
    // 8.
    ASSERT_EQ(std::sscanf(text.c_str(), "%d.%d.%d%n", &major, &minor, &patch, &used), 3) << text;
    EXPECT_EQ(static_cast<std::size_t>(used), text.size()) << text;
}

}  // namespace
}  // namespace kaltest
