#pragma once
#include <memory>

#include "engine/system/SoundPlayer.h"

namespace eng {

class EventTrace;

// Wraps the installed sound player: every call goes on to it unchanged, and
// effect plays and stops and the music's plays, pauses, resumes and stops
// are written to the trace.
class TracingSoundPlayer : public SoundPlayer {
public:
    TracingSoundPlayer(std::unique_ptr<SoundPlayer> inner, EventTrace& trace);
    // Hands the wrapped player back; the wrapper is then empty.
    std::unique_ptr<SoundPlayer> takeInner() { return std::move(inner_); }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    float getBackgroundMusicVolume() const override { return inner_->getBackgroundMusicVolume(); }
    void setBackgroundMusicVolume(float volume) override { inner_->setBackgroundMusicVolume(volume); }

    EffectId playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void pauseEffect(EffectId id) override { inner_->pauseEffect(id); }
    void resumeEffect(EffectId id) override { inner_->resumeEffect(id); }
    void stopAllEffects() override;
    void pauseAllEffects() override { inner_->pauseAllEffects(); }
    void resumeAllEffects() override { inner_->resumeAllEffects(); }
    void preloadEffect(const std::string& path) override { inner_->preloadEffect(path); }
    void unloadEffect(const std::string& path) override { inner_->unloadEffect(path); }

    void setMaxEffects(int count) override { inner_->setMaxEffects(count); }
    int maxEffects() const override { return inner_->maxEffects(); }
    void end() override { inner_->end(); }
    void start() override { inner_->start(); }
    void followEngineClock(bool on) override { inner_->followEngineClock(on); }

private:
    std::unique_ptr<SoundPlayer> inner_;
    EventTrace& trace_;
};

}  // namespace eng
