#pragma once
#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

// The real executable run as a process of its own over the generated tree,
// headless, with a data folder of its own that is removed with this object.
// Its standard output and error go nowhere; a trace fd handed in becomes its
// fd 3 (`--trace /dev/fd/3`).
class AppProcess {
public:
    // `args` follow "--headless --resources TREE". On failure error() says why.
    explicit AppProcess(const std::vector<std::string>& args, int traceFd = -1);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    const std::string& error() const { return error_; }
    pid_t pid() const { return pid_; }
    double started() const { return started_; }  // wallSeconds() at the spawn

    // Reaps it; with `noHang`, false when it is still running. The exit status
    // and its processor time are kept.
    bool reap(bool noHang = false);
    bool endedCleanly() const;
    double processorSeconds() const;

private:
    std::string scratch_;
    std::string error_;
    pid_t pid_ = 0;
    double started_ = 0;
    int status_ = 0;
    rusage usage_{};
    bool reaped_ = false;
};
