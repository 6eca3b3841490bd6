#pragma once
#include <string>
#include <vector>

#include "engine/system/UrlOpener.h"

namespace eng {

// Test opener: records the addresses that passed the checks, with the
// shared clock's time, and reports them opened.
class RecordingUrlOpener : public UrlOpener {
public:
    struct Opened {
        double time = 0;
        std::string url;
    };

    // Installs a fresh recorder as the shared opener and returns it.
    static RecordingUrlOpener& install();

    const std::vector<Opened>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<Opened> opened_;
};

}  // namespace eng
