#include "engine/system/SoundPlayer.h"

#include "engine/system/SdlSoundPlayer.h"

namespace eng {

namespace {
std::unique_ptr<SoundPlayer>& slot() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}
}  // namespace

SoundPlayer& SoundPlayer::getInstance() {
    auto& player = slot();
    if (!player) player = std::make_unique<SdlSoundPlayer>();
    return *player;
}

std::unique_ptr<SoundPlayer> SoundPlayer::install(std::unique_ptr<SoundPlayer> player) {
    std::unique_ptr<SoundPlayer> previous = std::move(slot());
    slot() = std::move(player);
    return previous;
}

SoundPlayer::EffectId SoundPlayer::issueEffectId() {
    // Four billion effects would wrap the count; the reserved values are skipped.
    if (++lastId_ == kNoEffect) lastId_ = 1;
    return lastId_;
}

}  // namespace eng
