// Runs a command on the X display as a child subreaper and checks what it
// leaves once it has ended: no process it started (every one that outlived it
// is handed to us) and no top-level window. While it runs, the top-level
// windows named TITLE are counted: one must show, never two at once.
// Whatever is left is killed, so a failing run leaves nothing behind.
//   quit_leaves_nothing TITLE PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TopLevel {
    Window id;
    std::string name;
};

// A window can go between listing it and asking its name.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::vector<TopLevel> topLevels(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<TopLevel> out;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return out;
    for (unsigned i = 0; i < count; ++i) {
        // Read as bytes: SDL's box names itself in UTF-8, which XFetchName refuses.
        XTextProperty name{};
        std::string text;
        if (XGetWMName(display, children[i], &name) && name.value) {
            text.assign(reinterpret_cast<const char*>(name.value), name.nitems);
            XFree(name.value);
        }
        out.push_back({children[i], text});
    }
    if (children) XFree(children);
    return out;
}

std::vector<pid_t> ourChildren() {
    std::ifstream file("/proc/self/task/" + std::to_string(getpid()) + "/children");
    return {std::istream_iterator<pid_t>(file), std::istream_iterator<pid_t>()};
}

std::string commandLine(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

void waitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("PR_SET_CHILD_SUBREAPER");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);

    const pid_t run = fork();
    if (run == 0) {
        execv(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    long most = 0;
    while (waitpid(run, &status, WNOHANG) != run) {
        const auto shown = topLevels(display);
        most = std::max<long>(most, std::count_if(shown.begin(), shown.end(),
                                                  [&](const TopLevel& w) { return w.name == title; }));
        waitMs(20);
    }

    bool ok = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run ended with status %d\n", status);
        ok = false;
    }
    if (most == 0) {
        std::fprintf(stderr, "no window \"%s\" showed while it ran (the X core fonts missing?)\n",
                     title.c_str());
        ok = false;
    } else if (most > 1) {
        std::fprintf(stderr, "%ld windows \"%s\" at once\n", most, title.c_str());
        ok = false;
    }

    // The processes first: one that outlived the run is ours now, even if it has ended since.
    const std::vector<pid_t> left = ourChildren();
    for (pid_t pid : left) std::fprintf(stderr, "process left: %d %s\n", pid, commandLine(pid).c_str());
    ok = ok && left.empty();
    // The server drops the run's own window once it sees the connection close.
    std::vector<TopLevel> windows = topLevels(display);
    for (int i = 0; i < 100 && !windows.empty(); ++i) {
        waitMs(20);
        windows = topLevels(display);
    }
    for (const TopLevel& w : windows)
        std::fprintf(stderr, "window left: 0x%lx \"%s\"\n", w.id, w.name.c_str());
    ok = ok && windows.empty();

    // What the killed leave behind is ours as well.
    for (std::vector<pid_t> pids = left; !pids.empty(); pids = ourChildren()) {
        for (pid_t pid : pids) kill(pid, SIGKILL);
        for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
