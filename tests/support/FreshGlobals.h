#pragma once
#include "bridge/OrviAds.h"
#include "engine/core/WebViewBackend.h"
#include "engine/host/HostRuntime.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/system/MessageBox.h"
#include "engine/system/SoundPlayer.h"
#include "engine/system/UrlOpener.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"
#include "services/OrviUserData.h"

namespace kaltest {

// Every global the program keeps up to its services, back to how a process
// starts: the engine's installed seams (sound, message box, address opener,
// web view, host) and image caches, the encoded store's key and memory, the
// image and sound services' state, the shared variables and the ads' pacing.
// The file paths and the settings store stay as the fixture set them, and the
// scene catalogue is the table a fixture installs. Fixtures call it where
// they set up their own and again when they are done.
inline void resetGlobals() {
    eng::SoundPlayer::install(nullptr);
    eng::MessageBox::install(nullptr);
    eng::UrlOpener::install(nullptr);
    eng::WebViewBackend::install(nullptr);
    eng::HostRuntime::getInstance().useDesktopHost();
    eng::SpriteFrameCache::getInstance().removeAll();
    eng::TextureCache::getInstance().removeAll();
    OrviUserData::resetForTests();
    OrviRes::resetForTests();
    OrviAudio::resetStatics();
    CustomVar::resetForTests();
    GlobalVar::resetForTests();
    OrviAds::resetForTests();
}

}  // namespace kaltest
