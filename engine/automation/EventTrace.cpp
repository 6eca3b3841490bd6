/*
 * Turns what happens in a run into lines of one text file. attach() puts observers on the log,
 * scene changes, touches, host calls and web views and wraps the shared sound player; the
 * callbacks build a detail string and pass it to write(), which stamps it with the engine clock.
 * One mutex guards the file, its path and the failure text. After a failed write the file is
 * closed and later lines are dropped, which failure() and close() report. detach() has to come
 * before the object dies, as the observers hold its address.
 */
#include "engine/automation/EventTrace.h"

#include <cerrno>
#include <cstring>

#include "engine/automation/TracingSoundPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/WebView.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostRuntime.h"
#include "engine/system/FileUtils.h"

namespace eng {
namespace {

// The direction goes with a page turn and the corner with a tile fade. A change without a
// transition has no duration and gives, say, "Menu transition=none depth=off".
std::string sceneDetail(const SceneChange& c) {
    std::string d = c.incoming;
    if (!c.withTransition) {
        d += " transition=none";
    } else {
        d += std::string(" transition=") + toString(c.kind);
        if (c.kind == TransitionKind::PageTurn)
            d += c.backward ? " direction=backward" : " direction=forward";
        if (c.kind == TransitionKind::TileFade) d += std::string(" corner=") + toString(c.corner);
        d += " duration=" + EventTrace::number(c.duration);
    }
    d += c.depthTest ? " depth=on" : " depth=off";
    return d;
}

std::string hostArg(const HostCallNotice& n, const HostValue& v) {
    // A boolean other than 0 or 1 is shown as its number, so a 2 stays visible instead of reading
    // as true.
    if (const auto* b = std::get_if<HostBoolean>(&v))
        return *b == 1 ? "true" : *b == 0 ? "false" : std::to_string(*b);
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return EventTrace::number(*f);
    if (const auto* r = std::get_if<HostRef>(&v)) return EventTrace::quote(HostBridge::toText(n.env, *r));
    return "void";
}

}  // namespace

EventTrace::~EventTrace() {
    detach();
    close();
}

bool EventTrace::open(const std::string& path) {
    // Called before the lock is taken, since close() takes the same mutex, which is not recursive.
    close();
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
    failure_.clear();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

bool EventTrace::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_ && std::fclose(file_) != 0 && failure_.empty()) {
        failure_ = "trace " + path_ + " could not be written: " + std::strerror(errno);
    }
    file_ = nullptr;
    return failure_.empty();
}

std::string EventTrace::failure() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
}

void EventTrace::write(const std::string& kind, const std::string& detail) {
    const double now = Clock::getInstance().now();
    std::lock_guard<std::mutex> lock(mutex_);
    if (!file_) return;
    std::fprintf(file_, "%.3f %s%s%s\n", now, kind.c_str(), detail.empty() ? "" : " ", detail.c_str());
    // A full disk shows here, line by line; a trace with a gap would pass for a whole one.
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        // Stored, not logged: a log line could come back here through the observer while the mutex
        // is held. Clearing file_ makes later calls return early, so this text stays the first
        // failure.
        failure_ = "trace " + path_ + " could not be written: " + std::strerror(errno);
        std::fclose(file_);
        file_ = nullptr;
    }
}

void EventTrace::attach() {
    // Without this guard a second call would wrap the sound player twice and lose the first scene
    // observer's id.
    if (attached_) return;
    attached_ = true;
    Log::setObserver([this](LogPriority p, const std::string& tag, const std::string& message) {
        write("log", std::string(Log::priorityLetter(p)) + " " + quote(tag) + " " + quote(message));
    });
    Director& director = Director::getInstance();
    sceneObserver_ =
        director.addSceneObserver([this](const SceneChange& c) { write("scene", sceneDetail(c)); });
    director.getEventDispatcher().setTouchObserver([this](const char* phase, const Touch& t,
                                                          const Node* taker) {
        write("touch", std::string(phase) + " id=" + std::to_string(t.id) + " x=" + number(t.location.x) +
                           " y=" + number(t.location.y) + " taker=" + (taker ? taker->typeName() : "none"));
    });
    HostRuntime::getInstance().setCallObserver([this](const HostCallNotice& n) {
        std::string d = std::string(n.found ? "call " : "missing ") + quote(n.classPath) + " " +
                        quote(n.method) + " " + quote(n.signature);
        std::string firstText;
        if (n.args) {
            for (const HostValue& v : *n.args) {
                // hostArg() puts quotes around a reference's text, so even an empty text yields
                // two characters and firstText keeps the first reference's value.
                if (firstText.empty() && std::holds_alternative<HostRef>(v)) firstText = hostArg(n, v);
                d += " " + hostArg(n, v);
            }
        }
        write("host", d);
        // Analytics screens arrive as this one host call; their name is its text.
        if (n.found && std::string(n.method) == "logScreen")
            write("screen", firstText.empty() ? quote("") : firstText);
    });
    WebView::setObserver([this](const char* what, const std::string& url, const char* answer) {
        write("webview",
              std::string(what) + " " + quote(url) + (answer ? std::string(" answer=") + answer : ""));
    });
    SoundPlayer::getInstance();  // the default backend exists before it is wrapped
    // install(nullptr) hands over the current player, which the wrapper then owns; the plain
    // pointer kept below lets detach() recognise the wrapper.
    auto wrapped = std::make_unique<TracingSoundPlayer>(SoundPlayer::install(nullptr), *this);
    sound_ = wrapped.get();
    SoundPlayer::install(std::move(wrapped));
}

void EventTrace::detach() {
    if (!attached_) return;
    attached_ = false;
    Log::setObserver({});
    Director& director = Director::getInstance();
    director.removeSceneObserver(sceneObserver_);
    director.getEventDispatcher().setTouchObserver({});
    HostRuntime::getInstance().setCallObserver({});
    WebView::setObserver({});
    auto current = SoundPlayer::install(nullptr);
    // The cast holds because the address matches the wrapper that attach() installed. The inner
    // player goes back in before `current` destroys the wrapper at the end of the scope.
    if (current.get() == sound_) {
        SoundPlayer::install(static_cast<TracingSoundPlayer&>(*current).takeInner());
    } else {
        // Someone installed another player meanwhile; it stays.
        SoundPlayer::install(std::move(current));
    }
    sound_ = nullptr;
}

std::string EventTrace::quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string EventTrace::number(double value) {
    char buf[32];
    // Six significant digits hide float noise: 0.1f widened to double still prints 0.1. Large
    // values lose digits, 1234567 giving 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

std::string EventTrace::resourceName(const std::string& path) {
    const std::string root = FileUtils::getInstance().getResourceRoot();
    // A plain prefix test: root "/data/res/" turns "/data/res/a.png" into "a.png". A path equal to
    // the root, or outside it, comes back whole.
    if (!root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0) {
        return path.substr(root.size());
    }
    return path;
}

}  // namespace eng
