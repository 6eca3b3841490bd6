#pragma once
#include <string>

#include "engine/system/MessageBox.h"

namespace eng {

// On the desktop, SDL's message box shown from a thread of its own, so the
// frame loop runs on while it is open. Headless (no video, or SDL's
// offscreen or dummy video driver) it is a log line.
class SdlMessageBox : public MessageBox {
public:
    void show(const std::string& title, const std::string& message) override;

    static bool isHeadless();
};

}  // namespace eng
