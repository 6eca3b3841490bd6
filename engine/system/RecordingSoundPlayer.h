#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/system/SoundLife.h"
#include "engine/system/SoundPlayer.h"

namespace eng {

// Test backend: records every call with its arguments and the shared clock's
// time, issues ids by the real rules and honours the effect limit. Effects
// play until stopped (unloading their path stops them too) unless an effect
// length is set.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Call {
        double time = 0;
        std::string name;  // the member called, e.g. "playEffect"
        std::string path;
        EffectId id = kNoEffect;  // argument, or the id a play returned
        bool loop = false;
        float pitch = 0, pan = 0, gain = 0;  // gain also carries volumes
        int count = 0;
    };

    // Installs a fresh recorder as the shared player and returns it.
    static RecordingSoundPlayer& install();

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsNamed(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

    // Non-looping effects end this many clock seconds after they start,
    // pauses not counted; 0 (the default) lets them play until stopped.
    void setEffectLength(double seconds) { effectLength_ = seconds; }
    // Effects playing or paused now.
    int activeEffects() const;
    bool isEffectActive(EffectId id) const;
    bool isEffectPaused(EffectId id) const;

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
    void start() override;

private:
    struct Effect {
        std::string path;
        SoundLife life;  // it ends only when a length is set
    };
    enum class Music { Stopped, Playing, Paused };

    Call& record(const char* name);
    void expire() const;

    std::vector<Call> calls_;
    mutable std::map<EffectId, Effect> effects_;
    Music music_ = Music::Stopped;
    float volume_ = 1.0f;
    int maxEffects_ = kDefaultMaxEffects;
    double effectLength_ = 0;
    bool ended_ = false;
};

}  // namespace eng
