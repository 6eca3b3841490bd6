#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/system/SoundLife.h"
#include "engine/system/SoundPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// The real backend on SDL2_mixer, decoding Ogg Vorbis. The device opens on
// first use; when no sound device can be opened it falls back to SDL's
// dummy driver (silent, same ids) with a log line. Each effect plays on its
// own mixer channel, so the effect limit is the number of channels. Pitch
// is not supported; only 1 plays true. Following the engine's clock, a
// channel whose time on that clock is over is halted before it is reused.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // The SDL audio driver in use once open ("dummy" after a fall-back),
    // empty when no device could be opened.
    std::string driverName() const { return driver_; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return volume_; }
    void setBackgroundMusicVolume(float volume) override;

    EffectId playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void setMaxEffects(int count) override;
    int maxEffects() const override { return maxEffects_; }
    void end() override;
    void start() override { ended_ = false; }
    void followEngineClock(bool on) override { engineClock_ = on; }

private:
    // An effect's or the music's life is kept whether or not the player
    // follows the engine's clock, so it can start following mid-run.
    struct Channel {
        EffectId id = kNoEffect;  // the effect the channel last played
        Mix_Chunk* chunk = nullptr;
        SoundLife life;
    };

    bool ensureOpen();
    bool tryOpen();
    Mix_Chunk* chunkFor(const std::string& path);
    // Seconds at the mixer's rate.
    double lengthOf(const Mix_Chunk* chunk) const;
    // The engine's time; a clock set back (a new run) moves every life back with it.
    double now() const;
    // A life that is over stays over when paused.
    static void pause(SoundLife& life, double now);
    // Playing or paused: by the engine's clock when following it, else by the device.
    bool busy(int channel) const;
    // The channel playing (or paused on) the effect, -1 when it has ended.
    int channelOf(EffectId id) const;

    bool open_ = false;
    bool failed_ = false;
    bool ended_ = false;  // shut down: nothing opens the device again until start()
    std::string driver_;
    std::map<std::string, Mix_Chunk*> chunks_;
    bool engineClock_ = false;  // lives counted on the engine's clock, as in automated runs
    int rate_ = 0;              // frames a second
    int frameBytes_ = 0;        // bytes a frame, every channel
    mutable std::vector<Channel> channels_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    double musicLength_ = 0;  // 0 when the decoder cannot tell
    mutable SoundLife musicLife_;
    mutable double lastNow_ = 0;
    float volume_ = 1.0f;
    int maxEffects_ = kDefaultMaxEffects;
};

}  // namespace eng
