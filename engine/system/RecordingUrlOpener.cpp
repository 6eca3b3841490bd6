/*
 * Stores each address that reaches launch() with the shared clock's time and answers true, though
 * nothing is really opened.
 */
#include "engine/system/RecordingUrlOpener.h"

#include <memory>

#include "engine/core/Clock.h"

namespace eng {

RecordingUrlOpener& RecordingUrlOpener::install() {
    auto opener = std::make_unique<RecordingUrlOpener>();
    RecordingUrlOpener& ref = *opener;
    UrlOpener::install(std::move(opener));
    return ref;
}

bool RecordingUrlOpener::launch(const std::string& url) {
    opened_.push_back({Clock::getInstance().now(), url});
    return true;
}

}  // namespace eng
