/*
 * Models a sound player without a device: a call is logged first and then applied to a map of live
 * effects and a small music state. Time comes from the shared clock, and no timer runs. Effects
 * that have run out are dropped when the next call is recorded or an effect is queried. A refused
 * play still leaves its entry in the log, with kNoEffect as its id.
 */
#include "engine/system/RecordingSoundPlayer.h"

#include <algorithm>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
const char* const kTag = "SoundPlayer";
}

RecordingSoundPlayer& RecordingSoundPlayer::install() {
    auto player = std::make_unique<RecordingSoundPlayer>();
    RecordingSoundPlayer& ref = *player;
    SoundPlayer::install(std::move(player));
    return ref;
}

// Returns copies in call order, so the result outlives later recording and clearCalls().
std::vector<RecordingSoundPlayer::Call> RecordingSoundPlayer::callsNamed(const std::string& name) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const Call& c) { return c.name == name; });
    return out;
}

// Expires finished effects before logging, so the caller's next steps see only live ones. The
// reference points into calls_ and may dangle after the next record(), so callers fill in their
// arguments at once.
RecordingSoundPlayer::Call& RecordingSoundPlayer::record(const char* name) {
    expire();
    Call call;
    call.time = Clock::getInstance().now();
    call.name = name;
    calls_.push_back(call);
    return calls_.back();
}

// Const because the queries need it too, which is why effects_ is mutable. With the length at 0
// nothing is dropped, however far the clock has moved.
void RecordingSoundPlayer::expire() const {
    if (effectLength_ <= 0) return;
    const double now = Clock::getInstance().now();
    std::erase_if(effects_, [&](const auto& entry) { return !entry.second.life.lasts(now); });
}

int RecordingSoundPlayer::activeEffects() const {
    expire();
    return static_cast<int>(effects_.size());
}

bool RecordingSoundPlayer::isEffectActive(EffectId id) const {
    expire();
    return effects_.count(id) > 0;
}

bool RecordingSoundPlayer::isEffectPaused(EffectId id) const {
    expire();
    const auto it = effects_.find(id);
    return it != effects_.end() && it->second.life.paused;
}

void RecordingSoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    Call& call = record("playBackgroundMusic");
    call.path = path;
    call.loop = loop;
    if (ended_) {
        ENG_LOGW(kTag, "sound player shut down; music not played: %s", path.c_str());
        return;
    }
    music_ = Music::Playing;
}

void RecordingSoundPlayer::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    music_ = Music::Stopped;
}

void RecordingSoundPlayer::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Only playing music can become paused; otherwise a pause after a stop would let a later
    // resume start the music again.
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void RecordingSoundPlayer::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (music_ == Music::Paused) music_ = Music::Playing;
}

bool RecordingSoundPlayer::isBackgroundMusicPlaying() const { return music_ == Music::Playing; }

void RecordingSoundPlayer::setBackgroundMusicVolume(float volume) {
    Call& call = record("setBackgroundMusicVolume");
    // The log keeps the volume as passed and the state keeps it clamped: 1.5 is logged as 1.5 but
    // read back as 1.
    call.gain = volume;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

SoundPlayer::EffectId RecordingSoundPlayer::playEffect(const std::string& path, bool loop, float pitch,
                                                       float pan, float gain) {
    Call& call = record("playEffect");
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    if (ended_) {
        ENG_LOGW(kTag, "sound player shut down; effect not played: %s", path.c_str());
        return call.id = kNoEffect;
    }
    // record() has already freed the places of finished effects. Paused ones stay in the map and
    // count: with a limit of 2, one playing and one paused refuse a third.
    if (static_cast<int>(effects_.size()) >= maxEffects_) {
        ENG_LOGW(kTag, "effect refused, %d effects already playing: %s", maxEffects_, path.c_str());
        return call.id = kNoEffect;
    }
    // Issued after both refusals, so a refused play uses up no id.
    call.id = issueEffectId();
    effects_[call.id] = Effect{path, SoundLife::starting(call.time, effectLength_, loop)};
    return call.id;
}

void RecordingSoundPlayer::stopEffect(EffectId id) {
    record("stopEffect").id = id;
    effects_.erase(id);
}

void RecordingSoundPlayer::pauseEffect(EffectId id) {
    // The logged time is reused for the life, so the two agree.
    const double now = record("pauseEffect").time;
    calls_.back().id = id;
    if (auto it = effects_.find(id); it != effects_.end()) it->second.life.pause(now);
}

void RecordingSoundPlayer::resumeEffect(EffectId id) {
    const double now = record("resumeEffect").time;
    calls_.back().id = id;
    if (auto it = effects_.find(id); it != effects_.end()) it->second.life.resume(now);
}

void RecordingSoundPlayer::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void RecordingSoundPlayer::pauseAllEffects() {
    const double now = record("pauseAllEffects").time;
    for (auto& [id, effect] : effects_) effect.life.pause(now);
}

void RecordingSoundPlayer::resumeAllEffects() {
    const double now = record("resumeAllEffects").time;
    for (auto& [id, effect] : effects_) effect.life.resume(now);
}

void RecordingSoundPlayer::preloadEffect(const std::string& path) { record("preloadEffect").path = path; }

void RecordingSoundPlayer::unloadEffect(const std::string& path) {
    record("unloadEffect").path = path;
    // Compares paths exactly as they were passed to playEffect, without resolving them.
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.path == path; });
}

void RecordingSoundPlayer::setMaxEffects(int count) {
    record("setMaxEffects").count = count;
    // Lowering the limit stops nothing that is already playing; new plays are refused until enough
    // effects have gone. A negative count becomes 0, which refuses every effect.
    maxEffects_ = std::max(count, 0);
}

// Volume, limit and log survive the shutdown. start() only lifts the ban on playing and brings no
// sound back.
void RecordingSoundPlayer::end() {
    record("end");
    effects_.clear();
    music_ = Music::Stopped;
    ended_ = true;
}

void RecordingSoundPlayer::start() {
    record("start");
    ended_ = false;
}

}  // namespace eng
