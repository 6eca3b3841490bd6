#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// Background music (one stream) and short effects that play with ids.
// Paths come resolved or relative to the resource root.
//
// Effect ids start at 1, increase and are never reused; 0 and the all-ones
// value are never issued, so callers can hold -1 as "none". Stopping,
// pausing or resuming an id that is not playing does nothing. An effect that
// cannot be played, or that would go over the limit of simultaneous effects,
// gets kNoEffect and a log line.
class SoundPlayer {
public:
    using EffectId = std::uint32_t;
    static constexpr EffectId kNoEffect = 0xFFFFFFFFu;
    static constexpr int kDefaultMaxEffects = 16;

    // The installed backend; the SDL one unless something else was installed.
    static SoundPlayer& getInstance();
    // Replaces the shared backend (null brings back the default) and hands
    // back the one it replaces, so a wrapper can take it over.
    static std::unique_ptr<SoundPlayer> install(std::unique_ptr<SoundPlayer> player);

    virtual ~SoundPlayer() = default;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // Stops the music but keeps its data loaded for the next play.
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Neither paused nor stopped; false at once after a stop.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    // Clamped to 0..1.
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual EffectId playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // An unloaded effect that is played again is loaded again.
    virtual void unloadEffect(const std::string& path) = 0;

    // Effects playing or paused at the same time; new ones beyond it are refused.
    virtual void setMaxEffects(int count) = 0;
    virtual int maxEffects() const = 0;

    // Stops everything and releases the audio device. From then on the player
    // refuses to play (kNoEffect and a log line; music does not start) until
    // start() is called.
    virtual void end() = 0;
    // Lets a player that was shut down play again; the engine calls it as it starts.
    virtual void start() = 0;

    // On in automated runs, whose clock runs faster or slower than the device
    // plays: an effect then counts as playing from its start until its length
    // has passed on the engine's clock, time paused not counted and loops never
    // ending, and so does music that does not loop. Off, the device decides.
    // Backends that keep no time of their own have nothing to switch.
    virtual void followEngineClock(bool on) { (void)on; }

protected:
    // The next id under the rules above.
    EffectId issueEffectId();

private:
    EffectId lastId_ = 0;
};

}  // namespace eng
