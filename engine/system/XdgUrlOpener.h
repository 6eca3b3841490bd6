#pragma once
#include <string>

#include "engine/system/UrlOpener.h"

namespace eng {

// Starts the desktop's opener program with the address as its one argument,
// without a shell, and reaps it in the background.
class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open");

protected:
    bool launch(const std::string& url) override;

private:
    std::string program_;
};

}  // namespace eng
