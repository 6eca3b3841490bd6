/*
 * Writes a trace line for music and effect calls and forwards them to the wrapped player. The line
 * is written before the call goes on, except in playEffect(), where the id exists only afterwards.
 * The calls that the header forwards inline leave no line.
 */
#include "engine/automation/TracingSoundPlayer.h"

#include "engine/automation/EventTrace.h"

namespace eng {
namespace {

std::string idText(SoundPlayer::EffectId id) {
    return id == SoundPlayer::kNoEffect ? "none" : std::to_string(id);
}

const char* boolText(bool b) { return b ? "true" : "false"; }

}  // namespace

// Owns the inner player but only refers to the trace, which must outlive this object. Forwarding
// dereferences inner_ unchecked, so no playback call may follow takeInner().
TracingSoundPlayer::TracingSoundPlayer(std::unique_ptr<SoundPlayer> inner, EventTrace& trace)
    : inner_(std::move(inner)), trace_(trace) {}

void TracingSoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    trace_.write("music",
                 "play " + EventTrace::quote(EventTrace::resourceName(path)) + " loop=" + boolText(loop));
    inner_->playBackgroundMusic(path, loop);
}

void TracingSoundPlayer::stopBackgroundMusic() {
    trace_.write("music", "stop");
    inner_->stopBackgroundMusic();
}

void TracingSoundPlayer::pauseBackgroundMusic() {
    trace_.write("music", "pause");
    inner_->pauseBackgroundMusic();
}

void TracingSoundPlayer::resumeBackgroundMusic() {
    trace_.write("music", "resume");
    inner_->resumeBackgroundMusic();
}

SoundPlayer::EffectId TracingSoundPlayer::playEffect(const std::string& path, bool loop, float pitch,
                                                     float pan, float gain) {
    // A play that returns kNoEffect is traced as id=none. Pitch, pan and gain reach the player but
    // not the trace.
    const EffectId id = inner_->playEffect(path, loop, pitch, pan, gain);
    trace_.write("effect", "play " + EventTrace::quote(EventTrace::resourceName(path)) + " id=" + idText(id) +
                               " loop=" + boolText(loop));
    return id;
}

void TracingSoundPlayer::stopEffect(EffectId id) {
    trace_.write("effect", "stop id=" + idText(id));
    inner_->stopEffect(id);
}

void TracingSoundPlayer::stopAllEffects() {
    trace_.write("effect", "stop-all");
    inner_->stopAllEffects();
}

}  // namespace eng
