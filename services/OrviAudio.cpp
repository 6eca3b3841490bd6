/*
 * Turns short sound names into file paths and drives the engine's sound player with them. An
 * effect name passes through resolve(), which picks the plain file or the voices folder and
 * applies the effects switch; an empty path ends the request before the player is reached. Music
 * skips that search and goes straight to a path under the resources folder. A music fade and the
 * button melody keep their state in static members, so there is one fade and one melody position
 * for the whole program.
 */
#include "services/OrviAudio.h"

#include "bridge/HostClasses.h"
#include "services/OrviRes.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "bridge/HostStaticCall.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/Sequence.h"
#include "engine/system/FileUtils.h"
#include "engine/system/SettingsStore.h"
#include "engine/system/SoundPlayer.h"
#include "services/GlobalVar.h"

namespace {

constexpr const char* kTag = "OrviAudio";
constexpr const char* kEffectKey = "EFFECT";
constexpr const char* kMusicKey = "MUSIC";
constexpr const char* kVoicesFolder = "sfx/voices_id";
// The player takes paths of at most this many characters.
constexpr std::size_t kMaxPath = 1023;
// The first float above every int.
constexpr float kIntLimit = 2147483648.0f;

// Keeps the first kMaxPath characters, so an over-long path loses its end, extension included;
// shorter paths pass unchanged.
std::string cut(std::string path) {
    if (path.size() > kMaxPath) path.resize(kMaxPath);
    return path;
}

bool fileExists(const std::string& path) { return eng::FileUtils::getInstance().isFileExist(path); }

eng::SoundPlayer& player() { return eng::SoundPlayer::getInstance(); }

std::string resourcesPath() { return OrviRes::getResourcesPath(); }

// Plain entries of the engine's store, on until switched off.
bool loadSwitch(const char* key) { return eng::SettingsStore::getInstance().getBool(key, true); }
void saveSwitch(const char* key, bool on) { eng::SettingsStore::getInstance().setBool(key, on); }

}  // namespace

// While true, names are searched for on disk; while false, isSFXExist() accepts a name without
// looking.
bool OrviAudio::_autoLanguage = true;
float OrviAudio::targetVolume = 1.0f;
float OrviAudio::volumeNow = 1.0f;
float OrviAudio::difPerUpdate = 0.0f;
// Step count of the latest fade; the running action holds its own copy of the number.
int OrviAudio::totalUpdate = 0;
std::vector<int> OrviAudio::_arrMelody;
// Position in _arrMelody of the note for the next press; playButtonEffect() brings it back into
// range before use.
int OrviAudio::_idxArrMelody = 0;
std::vector<int> OrviAudio::_EffectsID;

// Repeats the initial values of the definitions above, so a changed default must be changed in
// both places. The player itself is not touched.
void OrviAudio::resetStatics() {
    _autoLanguage = true;
    targetVolume = 1.0f;
    volumeNow = 1.0f;
    difPerUpdate = 0.0f;
    totalUpdate = 0;
    _arrMelody.clear();
    _idxArrMelody = 0;
    _EffectsID.clear();
}

bool OrviAudio::isEffectEnabled() { return loadSwitch(kEffectKey); }
// Only stores the flag: sounds already playing go on, and the new value counts from the next
// resolve().
void OrviAudio::setEffectEnabled(bool enabled) { saveSwitch(kEffectKey, enabled); }
bool OrviAudio::isMusicEnabled() { return loadSwitch(kMusicKey); }
void OrviAudio::setMusicEnabled(bool enabled) { saveSwitch(kMusicKey, enabled); }
void OrviAudio::setAutoLanguage(bool on) { _autoLanguage = on; }

void OrviAudio::stop(int id) { player().stopEffect(static_cast<eng::SoundPlayer::EffectId>(id)); }
void OrviAudio::pause(int id) { player().pauseEffect(static_cast<eng::SoundPlayer::EffectId>(id)); }
void OrviAudio::resume(int id) { player().resumeEffect(static_cast<eng::SoundPlayer::EffectId>(id)); }
void OrviAudio::stopAllEffects() { player().stopAllEffects(); }
void OrviAudio::pauseAllEffects() { player().pauseAllEffects(); }
void OrviAudio::resumeAllEffects() { player().resumeAllEffects(); }

// Takes the first matching id off the list without stopping the sound; an unknown id is ignored.
void OrviAudio::removeEffect(int id) {
    const auto it = std::find(_EffectsID.begin(), _EffectsID.end(), id);
    if (it != _EffectsID.end()) _EffectsID.erase(it);
}

void OrviAudio::setMaxStream(int n) { player().setMaxEffects(n); }
void OrviAudio::end() { player().end(); }
void OrviAudio::stopBackgroundMusic() { player().stopBackgroundMusic(); }
bool OrviAudio::isBackgroundMusicPlaying() { return player().isBackgroundMusicPlaying(); }
void OrviAudio::pauseBackgroundMusic() { player().pauseBackgroundMusic(); }
void OrviAudio::resumeBackgroundMusic() { player().resumeBackgroundMusic(); }

std::string OrviAudio::getFullPath(const std::string& name) { return name + ".ogg"; }

// Swaps the leading three characters for the voices folder when the language is 0 or 1:
// "sfx/touch.ogg" becomes the resources path plus "sfx/voices_id/touch.ogg". The three characters
// are dropped unchecked, so callers pass paths that begin with "sfx".
std::string OrviAudio::getNewPath(const std::string& path) {
    // Too short to hold the "sfx" before the slash: nothing to replace.
    if (path.size() < 3) return path;
    const int language = GlobalVar::language;
    const std::string folder = (language == 0 || language == 1) ? kVoicesFolder : "";
    std::string rest = path.substr(3);
    // The path arrives with its extension from getFullPath(), and ".ogg" is added again below, so
    // a dot and three letters are removed first.
    if (_autoLanguage && rest.size() > 4 && rest[rest.size() - 4] == '.') rest.resize(rest.size() - 4);
    return resourcesPath() + folder + rest + ".ogg";
}

// The plain file wins over the voices folder when both exist.
int OrviAudio::isSFXExist(const std::string& path) {
    if (!_autoLanguage) return 1;
    if (fileExists(resourcesPath() + path)) return 1;
    if (fileExists(getNewPath(path))) return 2;
    ENG_LOGI(kTag, "path/format SALAH!");
    return 0;
}

// A file that is not raw must be found and effects must be switched on. The search runs before the
// switch is read, so a missing sound is logged even with effects off.
std::string OrviAudio::resolve(const std::string& name, bool raw) {
    const std::string file = getFullPath(name);
    // A raw path holds at least ".ogg" and so is never empty: callers always go on to the player,
    // whatever the switch says.
    if (raw) return cut(file);
    const int found = isSFXExist(file);
    if (found == 0 || !isEffectEnabled()) return "";
    return cut(found == 1 ? resourcesPath() + file : getNewPath(file));
}

int OrviAudio::resolveAndPlay(const std::string& name, float gain, bool loop, bool raw) {
    const std::string path = resolve(name, raw);
    if (path.empty()) return kNoEffect;
    return static_cast<int>(player().playEffect(path, loop, 1.0f, 0.0f, gain));
}

int OrviAudio::playEffect(const std::string& name, float gain, bool loop, bool raw) {
    return resolveAndPlay(name, gain, loop, raw);
}

int OrviAudio::playEffectLoop(const std::string& name, bool raw) { return playEffect(name, 1.0f, true, raw); }

// Takes the same route as effects, so the "EFFECT" switch silences voices too.
int OrviAudio::playVoice(const std::string& name, bool raw) { return resolveAndPlay(name, 1.0f, false, raw); }

void OrviAudio::preloadEffect(const std::string& name, bool raw) {
    const std::string path = resolve(name, raw);
    if (!path.empty()) player().preloadEffect(path);
}

// The player is given whatever resolve() yields now, so name, raw flag and language must match
// those used for preloading.
void OrviAudio::unloadEffect(const std::string& name, bool raw) {
    const std::string path = resolve(name, raw);
    if (!path.empty()) player().unloadEffect(path);
}

// No existence test and no voices folder here: the path goes to the player as built.
void OrviAudio::playBackgroundMusic(const std::string& name, bool loop) {
    player().playBackgroundMusic(cut(resourcesPath() + getFullPath(name)), loop);
}

// Leaves any music that is already playing alone, even if it is another track.
void OrviAudio::playMainTheme() {
    if (!isBackgroundMusicPlaying() && isMusicEnabled()) playBackgroundMusic("sfx/theme", true);
}

void OrviAudio::restartMusic(const std::string& name) {
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    playBackgroundMusic(name, true);
}

// The switch is read first, so with music off the current track is not stopped either.
void OrviAudio::playGameTheme() {
    if (isMusicEnabled()) restartMusic("sfx/gameplay");
}

void OrviAudio::playGameTheme(int n) {
    if (isMusicEnabled()) restartMusic("sfx/gameplay" + std::to_string(n));
}

void OrviAudio::playGameTheme(int a, int b) {
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    playBackgroundMusic("sfx/gameplay" + std::to_string(GlobalVar::getRandom(a, b)), true);
}

void OrviAudio::setVolume(eng::Node* layer, float duration, float target) {
    targetVolume = target;
    const float steps = duration / kFadeStep;
    // A negative, zero or unusable duration still gets its one step.
    int n = 1;
    if (std::isfinite(steps) && steps >= 1.0f) {
        // Converting a float beyond the int range is undefined, so the limit is tested before the
        // cast.
        n = steps < kIntLimit ? static_cast<int>(steps) : std::numeric_limits<int>::max();
    }
    totalUpdate = n;
    volumeNow = player().getBackgroundMusicVolume();
    // The size of a step only; fadeStep() works out the direction. n is at least 1, so the
    // division is sound.
    difPerUpdate = std::fabs(volumeNow - target) / static_cast<float>(n);
    // Without a node the fade figures are set but no step runs, and the player's volume stays as
    // it is.
    if (!layer) return;
    // The delay comes first, so the first change is heard one step after the call.
    auto once = eng::Sequence::create(
        {eng::DelayTime::create(kFadeStep), eng::CallFunc::create(&OrviAudio::fadeStep)});
    layer->runAction(eng::Repeat::create(once, n));
}

void OrviAudio::fadeStep() {
    if (targetVolume < volumeNow) volumeNow -= difPerUpdate;
    if (targetVolume > volumeNow) volumeNow += difPerUpdate;
    // Keeps rounding, or a target outside 0 to 1, from pushing the volume out of range: a target
    // of 1.5 ends at 1.0.
    volumeNow = std::clamp(volumeNow, 0.0f, 1.0f);
    player().setBackgroundMusicVolume(volumeNow);
}

// Adds the notes after those already held and leaves the position alone. An unreadable document,
// or one without a "song" array, changes nothing.
void OrviAudio::setButtonMelodyData(const std::string& path) {
    const std::string text = eng::FileUtils::getInstance().getStringFromFile(path);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return;
    const auto song = doc.FindMember("song");
    if (song == doc.MemberEnd() || !song->value.IsArray()) return;
    for (const auto& note : song->value.GetArray()) {
        // Entries that are not integers are skipped: [1, "x", 2.5, 3] adds 1 and 3.
        if (note.IsInt()) _arrMelody.push_back(note.GetInt());
    }
}

void OrviAudio::playButtonEffect() {
    if (_arrMelody.empty()) {
        playEffect("sfx/touch", 1.0f, false, false);
        return;
    }
    // After the last note the position equals the size and wraps to the start, so notes 5 and 7
    // play as 5, 7, 5.
    if (_idxArrMelody < 0 || _idxArrMelody >= static_cast<int>(_arrMelody.size())) _idxArrMelody = 0;
    const std::string note = "sfx/melodi/" + std::to_string(_arrMelody[_idxArrMelody]);
    const std::string base = resourcesPath() + note;
    if (fileExists(base + ".mp3") || fileExists(base + ".aac") || fileExists(base + ".ogg")) {
        playEffect(note, 1.0f, false, false);
        // Moves on only when a file was found; otherwise the touch sound plays and the same note
        // is tried at the next press.
        ++_idxArrMelody;
    } else {
        playEffect("sfx/touch", 1.0f, false, false);
    }
}

float OrviAudio::getDuration(const std::string& name, float /*ignored*/) {
    return HostStaticCall::callFloat(HostClass::kFenwa, "getSoundDuration", {getFullPath(name)});
}

// Here loop follows the name directly, where the member function takes gain: playEffect(name,
// true) loops here but would mean gain 1.0 there.
int playEffect(const std::string& name, bool loop, bool raw) {
    return OrviAudio::playEffect(name, 1.0f, loop, raw);
}
