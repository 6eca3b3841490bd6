/*
 * Gives a fresh recorder to the shared slot and returns a plain reference, which is valid only
 * until another message box is installed.
 */
#include "engine/system/RecordingMessageBox.h"

#include <memory>

#include "engine/core/Clock.h"

namespace eng {

RecordingMessageBox& RecordingMessageBox::install() {
    auto box = std::make_unique<RecordingMessageBox>();
    RecordingMessageBox& ref = *box;
    MessageBox::install(std::move(box));
    return ref;
}

void RecordingMessageBox::show(const std::string& title, const std::string& message) {
    shown_.push_back({Clock::getInstance().now(), title, message});
}

}  // namespace eng
