#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
}

// The one way the program makes sound: names resolved to files under "sfx/"
// (with the voices folder as fallback), the "EFFECT" and "MUSIC" switches of
// the stored settings, and thin controls over the engine's sound player.
// Static members only; used on the engine's thread.
class OrviAudio {
public:
    OrviAudio() = delete;

    // The effect id when nothing was started.
    static constexpr int kNoEffect = -1;

    static bool _autoLanguage;
    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;
    static std::vector<int> _arrMelody;
    static int _idxArrMelody;
    static std::vector<int> _EffectsID;

    // Back to the values at load (tests); the switches stay in the store.
    static void resetStatics();

    // Switches, kept in the stored settings; true when absent.
    static bool isEffectEnabled();
    static void setEffectEnabled(bool enabled);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);
    static void setAutoLanguage(bool on);

    // Player control; none of these looks at a switch.
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void removeEffect(int id);
    static void setMaxStream(int n);
    static void end();
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    // Path resolution.
    static std::string getFullPath(const std::string& name);
    static std::string getNewPath(const std::string& path);
    // 1 found in place (or not looked for), 2 found in the voices folder, 0 missing.
    static int isSFXExist(const std::string& path);

    // Effects: the player's id, or kNoEffect when the sound is missing or
    // effects are off. `raw` plays name + ".ogg" as given, without any test.
    static int playEffect(const std::string& name, float gain = 1.0f, bool loop = false, bool raw = false);
    static int playEffectLoop(const std::string& name, bool raw = false);
    static int playVoice(const std::string& name, bool raw = false);
    static void preloadEffect(const std::string& name, bool raw = false);
    static void unloadEffect(const std::string& name, bool raw = false);

    // Music; callers test the "MUSIC" switch themselves.
    static void playBackgroundMusic(const std::string& name, bool loop = true);
    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int n);
    static void playGameTheme(int a, int b);
    // Fades the music volume to `target` in steps of 0.06 s run on `layer`.
    static void setVolume(eng::Node* layer, float duration, float target);

    // Button melody: note numbers from the integer array "song" of a JSON
    // document, played one per press.
    static void setButtonMelodyData(const std::string& path);
    static void playButtonEffect();

    // The host's duration of name + ".ogg", in the host's unit; 0 when the
    // host cannot be asked.
    static float getDuration(const std::string& name, float ignored = 0.0f);

    static constexpr float kFadeStep = 0.06f;

private:
    static int resolveAndPlay(const std::string& name, float gain, bool loop, bool raw);
    // The path to hand to the player, or "" when resolution stops.
    static std::string resolve(const std::string& name, bool raw);
    static void fadeStep();
    static void restartMusic(const std::string& name);
};

// Plays an effect at gain 1.0.
int playEffect(const std::string& name, bool loop = false, bool raw = false);
