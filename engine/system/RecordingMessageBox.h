#pragma once
#include <string>
#include <vector>

#include "engine/system/MessageBox.h"

namespace eng {

// Test message box: records what was shown, with the shared clock's time.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        double time = 0;
        std::string title;
        std::string message;
    };

    // Installs a fresh recorder as the shared message box and returns it.
    static RecordingMessageBox& install();

    void show(const std::string& title, const std::string& message) override;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

}  // namespace eng
