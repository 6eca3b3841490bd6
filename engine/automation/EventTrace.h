#pragma once
#include <cstdio>
#include <mutex>
#include <string>

namespace eng {

class TracingSoundPlayer;

// The automation trace: one line per event, "SECONDS KIND DETAIL", the time
// being the engine clock's to the millisecond. While attached it hears the
// log, scene replacements, touches, host calls, web views and the shared
// sound player.
class EventTrace {
public:
    EventTrace() = default;
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    // Creates (or empties) the file; false when it cannot be written.
    bool open(const std::string& path);
    // Closes the file; false when the close or an earlier write failed.
    bool close();
    // The first write that failed, as one line; empty while every write went
    // through. Nothing is written after it.
    std::string failure() const;
    void attach();
    // Unhooks everything and gives the sound player back as it was.
    void detach();

    // Safe from any thread.
    void write(const std::string& kind, const std::string& detail);

    // Free text in double quotes, with backslash escapes for quotes,
    // backslashes and control characters, so a line stays one line.
    static std::string quote(const std::string& text);
    // Shortest decimal form: 512, 71.5.
    static std::string number(double value);
    // Resource paths relative to the resource root, so traces do not depend on
    // where the resources are installed.
    static std::string resourceName(const std::string& path);

private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string failure_;
    bool attached_ = false;
    int sceneObserver_ = 0;
    TracingSoundPlayer* sound_ = nullptr;
};

}  // namespace eng
