/*
 * Plays music and effects through SDL_mixer while keeping its own account of when each sound ends
 * on the engine's clock. The first play or preload opens the device. Loaded effects stay cached by
 * full path until they are unloaded or the player ends, and one piece of music is held at a time.
 * An effect id is found by searching the channel table, whose indices are the mixer's channel
 * numbers, so table and mixer must be resized together.
 */
#include "engine/system/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {

namespace {
const char* const kTag = "SoundPlayer";
constexpr int kDeviceBufferFrames = 1024;
constexpr int kSilentBufferMs = 5;

// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.5 gives 64, and 1.5 is clamped
// to 128.
int mixerVolume(float unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string resolve(const std::string& path) { return FileUtils::getInstance().fullPathForFilename(path); }
}  // namespace

SdlSoundPlayer::~SdlSoundPlayer() { end(); }

// Leaves nothing half open: when the mixer fails, the audio subsystem taken here is given back, so
// the caller can try again with another driver.
bool SdlSoundPlayer::tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The silent driver sleeps one buffer (in whole milliseconds) between callbacks and two more
    // when it closes, and closing waits for that: a buffer of a few whole milliseconds keeps
    // the exit short and its pace true. Real devices keep theirs.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool silent = driver && std::strcmp(driver, "dummy") == 0;
    // Rounds up, so that the buffer lasts at least 5 ms. At 44100 Hz, (220500 + 999) / 1000 is 221
    // frames; 220 would fall just short and count as 4 whole milliseconds.
    const int frames = silent ? (MIX_DEFAULT_FREQUENCY * kSilentBufferMs + 999) / 1000 : kDeviceBufferFrames;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, frames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Does its work once and is cheap afterwards. When both the normal driver and the dummy fail,
// failed_ stays set, so later calls return false without trying again.
bool SdlSoundPlayer::ensureOpen() {
    if (open_) return true;
    if (failed_ || ended_) return false;
    // A missing decoder is only logged, since other formats can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        ENG_LOGW(kTag, "no Ogg Vorbis decoder: %s", SDL_GetError());
    if (!tryOpen()) {
        ENG_LOGW(kTag, "no sound device (%s); playing silently on the dummy audio driver", SDL_GetError());
        // Override: a driver named in the environment is the one that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpen()) {
            ENG_LOGE(kTag, "audio could not be opened: %s", SDL_GetError());
            failed_ = true;
            return false;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // Applies a limit that was set while the device was closed, and gives mixer and table the same
    // count.
    Mix_AllocateChannels(maxEffects_);
    channels_.assign(static_cast<std::size_t>(maxEffects_), Channel{});
    Uint16 format = 0;
    int outputs = 0;
    // The device may settle on another format than the one asked for, so lengths rest on what it
    // reports. 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame; a failed query leaves 0, and
    // lengthOf() then returns 0.
    if (Mix_QuerySpec(&rate_, &format, &outputs) == 0) rate_ = outputs = 0;
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * outputs;
    Mix_VolumeMusic(mixerVolume(volume_));
    open_ = true;
    return true;
}

// The key is the resolved path, so a relative and an absolute spelling of one file share a chunk.
// The cache owns the chunk; callers must not free it. A failed load is not remembered, so the next
// call tries the file again.
Mix_Chunk* SdlSoundPlayer::chunkFor(const std::string& path) {
    const std::string full = resolve(path);
    if (auto it = chunks_.find(full); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        ENG_LOGW(kTag, "could not load effect %s: %s", full.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[full] = chunk;
    return chunk;
}

// The mixer converts chunks to the device's format on loading, so their bytes can be counted in
// device frames: 176400 bytes at 4 bytes a frame and 44100 Hz last one second.
double SdlSoundPlayer::lengthOf(const Mix_Chunk* chunk) const {
    if (rate_ <= 0 || frameBytes_ <= 0) return 0;
    return static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes_)) / rate_;
}

// If the clock drops from 100 to 2, back is -98, and a life that was to end at 103 now ends at 5,
// with its 3 seconds still to run. Lives must be compared with times read here, not straight from
// the clock, or the shift would be missed.
double SdlSoundPlayer::now() const {
    const double t = Clock::getInstance().now();
    if (t < lastNow_) {
        const double back = t - lastNow_;
        for (Channel& c : channels_) c.life.endsAt += back;
        musicLife_.endsAt += back;
    }
    lastNow_ = t;
    return t;
}

void SdlSoundPlayer::pause(SoundLife& life, double now) {
    if (life.lasts(now)) life.pause(now);
}

bool SdlSoundPlayer::busy(int channel) const {
    if (engineClock_) return channels_[static_cast<std::size_t>(channel)].life.lasts(now());
    return Mix_Playing(channel) != 0;
}

// A channel keeps its id after the effect has ended, until the next play overwrites it, so the
// busy() test is what makes an old id fail. Unused channels carry kNoEffect, which is therefore
// turned away first.
int SdlSoundPlayer::channelOf(EffectId id) const {
    if (!open_ || id == 0 || id == kNoEffect) return -1;
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        const int channel = static_cast<int>(c);
        if (channels_[c].id == id && busy(channel)) return channel;
    }
    return -1;
}

void SdlSoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    if (ended_) {
        ENG_LOGW(kTag, "sound player shut down; music not played: %s", path.c_str());
        return;
    }
    if (!ensureOpen()) return;
    const std::string full = resolve(path);
    // Playing the same file again reuses the loaded music. For another file the old life is
    // switched off here, so that a failed load below does not leave it running.
    if (music_ && musicPath_ != full) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicLife_.on = false;
    }
    if (!music_) {
        music_ = Mix_LoadMUS(full.c_str());
        if (!music_) {
            ENG_LOGW(kTag, "could not load music %s: %s", full.c_str(), Mix_GetError());
            return;
        }
        musicPath_ = full;
        // The mixer reports an unknown duration as a negative number, which becomes 0 here.
        musicLength_ = std::max(0.0, Mix_MusicDuration(music_));
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        ENG_LOGW(kTag, "could not play music %s: %s", full.c_str(), Mix_GetError());
        musicLife_.on = false;
        return;
    }
    musicLife_ = SoundLife::starting(now(), musicLength_, loop);
}

void SdlSoundPlayer::stopBackgroundMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    musicLife_.on = false;
}

void SdlSoundPlayer::pauseBackgroundMusic() {
    if (!open_) return;
    Mix_PauseMusic();
    pause(musicLife_, now());
}

void SdlSoundPlayer::resumeBackgroundMusic() {
    if (!open_) return;
    Mix_ResumeMusic();
    musicLife_.resume(now());
}

bool SdlSoundPlayer::isBackgroundMusicPlaying() const {
    if (!open_) return false;
    // A length the decoder cannot tell leaves it to the device.
    if (engineClock_ && musicLength_ > 0) return musicLife_.lasts(now()) && !musicLife_.paused;
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

// The value is kept even while the device is closed; ensureOpen() passes it to the mixer later.
void SdlSoundPlayer::setBackgroundMusicVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(volume_));
}

SoundPlayer::EffectId SdlSoundPlayer::playEffect(const std::string& path, bool loop, float /*pitch*/,
                                                 float pan, float gain) {
    if (ended_) {
        ENG_LOGW(kTag, "sound player shut down; effect not played: %s", path.c_str());
        return kNoEffect;
    }
    if (!ensureOpen()) {
        ENG_LOGW(kTag, "effect not played, no audio: %s", path.c_str());
        return kNoEffect;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return kNoEffect;
    // A paused channel still counts as playing, so paused effects hold their place.
    int channel = -1;
    for (std::size_t c = 0; c < channels_.size() && channel < 0; ++c) {
        if (!busy(static_cast<int>(c))) channel = static_cast<int>(c);
    }
    if (channel < 0) {
        ENG_LOGW(kTag, "effect refused, %d effects already playing: %s", maxEffects_, path.c_str());
        return kNoEffect;
    }
    // Over on the engine's clock, though the device may still be playing it.
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // The mixer keeps a channel's volume from one play to the next, so it is set for each effect,
    // before the sound starts.
    Mix_Volume(channel, mixerVolume(gain));
    // The side panned away from fades while the other stays full: pan 0 gives 255 and 255, pan 0.5
    // gives 128 left and 255 right.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p))));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        ENG_LOGW(kTag, "could not play effect %s: %s", path.c_str(), Mix_GetError());
        return kNoEffect;
    }
    // Issued only once the mixer has accepted the play, so a failure uses up no id. Storing it
    // retires the id of the effect that had this channel before.
    const EffectId id = issueEffectId();
    Channel& played = channels_[static_cast<std::size_t>(channel)];
    played.id = id;
    played.chunk = chunk;
    played.life = SoundLife::starting(now(), lengthOf(chunk), loop);
    return id;
}

void SdlSoundPlayer::stopEffect(EffectId id) {
    const int c = channelOf(id);
    if (c < 0) return;
    Mix_HaltChannel(c);
    // Halting the mixer does not touch the life; left on, it could keep the channel busy on the
    // engine's clock.
    channels_[static_cast<std::size_t>(c)].life.on = false;
}

void SdlSoundPlayer::pauseEffect(EffectId id) {
    const int c = channelOf(id);
    if (c < 0) return;
    Mix_Pause(c);
    pause(channels_[static_cast<std::size_t>(c)].life, now());
}

void SdlSoundPlayer::resumeEffect(EffectId id) {
    const int c = channelOf(id);
    if (c < 0) return;
    Mix_Resume(c);
    channels_[static_cast<std::size_t>(c)].life.resume(now());
}

void SdlSoundPlayer::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Channel& c : channels_) c.life.on = false;
}

void SdlSoundPlayer::pauseAllEffects() {
    if (!open_) return;
    Mix_Pause(-1);
    // Read once before the loop, so a clock set back shifts all lives first and every channel is
    // paused at the same moment.
    const double t = now();
    for (Channel& c : channels_) pause(c.life, t);
}

void SdlSoundPlayer::resumeAllEffects() {
    if (!open_) return;
    Mix_Resume(-1);
    const double t = now();
    for (Channel& c : channels_) c.life.resume(t);
}

void SdlSoundPlayer::preloadEffect(const std::string& path) {
    if (ensureOpen()) chunkFor(path);
}

void SdlSoundPlayer::unloadEffect(const std::string& path) {
    const auto it = chunks_.find(resolve(path));
    if (it == chunks_.end()) return;
    // Clears every table entry that names the chunk before it is freed, including channels that
    // finished playing it earlier, so no entry points at freed memory.
    for (Channel& c : channels_) {
        if (c.chunk != it->second) continue;
        c.chunk = nullptr;
        c.life.on = false;
    }
    Mix_FreeChunk(it->second);  // also halts the channels playing it
    chunks_.erase(it);
}

// Going from 8 to 4 stops the effects on channels 4 to 7 and leaves the rest playing; added
// channels start out idle. At 0 every effect is refused.
void SdlSoundPlayer::setMaxEffects(int count) {
    maxEffects_ = std::max(count, 0);
    if (!open_) return;
    Mix_AllocateChannels(maxEffects_);  // halts channels beyond the new count
    channels_.resize(static_cast<std::size_t>(maxEffects_));
}

// The flag is set even if the device was never opened, so a later play cannot open it. A second
// call, such as the destructor's, stops at the open_ check.
void SdlSoundPlayer::end() {
    ended_ = true;
    if (!open_) return;
    // Order matters: sounds halt before their data is freed, the data goes before the mixer
    // closes, and the audio subsystem is released last. Volume and limit are kept for a reopening
    // after start().
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    musicLength_ = 0;
    musicLife_ = SoundLife{};
    channels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace eng
