/*
 * Holds the one shared message box in a function-local static and builds the SDL one whenever a
 * request finds the slot empty.
 */
#include "engine/system/MessageBox.h"

#include "engine/system/SdlMessageBox.h"

namespace eng {

namespace {
std::unique_ptr<MessageBox>& slot() {
    static std::unique_ptr<MessageBox> box;
    return box;
}
}  // namespace

MessageBox& MessageBox::getInstance() {
    auto& box = slot();
    if (!box) box = std::make_unique<SdlMessageBox>();
    return *box;
}

void MessageBox::install(std::unique_ptr<MessageBox> box) { slot() = std::move(box); }

}  // namespace eng
