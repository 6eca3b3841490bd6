#pragma once
#include <memory>
#include <string>

namespace eng {

// A native message with a title. Showing never blocks the engine's thread,
// and the texts are shown as received, never read as a format.
class MessageBox {
public:
    static MessageBox& getInstance();
    // Replaces the shared message box (null brings back the default).
    static void install(std::unique_ptr<MessageBox> box);

    virtual ~MessageBox() = default;
    virtual void show(const std::string& title, const std::string& message) = 0;
    // Takes down a message still on screen and returns once it is gone; the
    // window calls it before it closes.
    virtual void closeShown() {}
};

}  // namespace eng
