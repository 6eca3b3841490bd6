/*
 * Sets up the engine once for all benchmark cases, then opens story pages and draws them frame by
 * frame. The constructor runs on the first call to shared() and records any failure in `error`;
 * ready() turns that into a skipped case. Since open() and frame() use the view and renderer
 * without checking them, a case has to pass ready() first.
 */
#include "Book.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <filesystem>

#include "BenchStage.h"
#include "app/SceneTable.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "services/CustomVar.h"
#include "services/OrviAudio.h"
#include "services/OrviUserData.h"
#include "story/StoryPage.h"

Book::Book() {
    const std::filesystem::path tree = KAL_PLACEHOLDER_TREE;
    if (!std::filesystem::exists(tree / ".written")) {
        error = "build the placeholder_resources target first";
        return;
    }
    eng::Log::setSink([](eng::LogPriority, const std::string&, const std::string&) {});
    eng::FileUtils::getInstance().setResourceRoot(tree.string());
    const auto scratch = std::filesystem::temp_directory_path() / "kal-bench";
    eng::FileUtils::getInstance().setWritablePath(scratch.string());
    OrviUserData::resetForTests();
    OrviUserData::_setKey();
    OrviAudio::resetStatics();
    CustomVar::resetForTests();
    eng::RecordingSoundPlayer::install();
    SceneTable::install();
    // Borrowed: the stage's static object owns both and outlives this one.
    view = BenchStage::shared().view.get();
    renderer = BenchStage::shared().renderer.get();
    if (!renderer) error = "no offscreen GL ES 2 context";
}

Book& Book::shared() {
    static Book b;
    return b;
}

bool Book::ready(benchmark::State& state) {
    if (!shared().error.empty()) {
        state.SkipWithError(shared().error.c_str());
        return false;
    }
    return true;
}

void Book::forgetImages() {
    eng::Director::getInstance().reset();
    eng::SpriteFrameCache::getInstance().removeAll();
    eng::TextureCache::getInstance().removeAll();
}

eng::Scene::Ptr Book::make(int number) {
    char name[16];
    // Two digits with a leading zero, as the table spells them: 3 gives Scene03. A number without
    // a row gives null.
    std::snprintf(name, sizeof name, "Scene%02d", number);
    const auto factory = SceneCatalogue::find(name);
    return factory ? factory() : nullptr;
}

bool Book::open(int number) {
    auto& director = eng::Director::getInstance();
    director.reset();
    view->setFrameSize(1152, 864);
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
    // These are shared settings that an earlier case may have changed, so each opening sets them
    // again. Cached images are left alone; a case that wants a first visit calls forgetImages()
    // before this.
    CustomVar::autoPlay = false;
    CustomVar::playVoice = false;
    CustomVar::showNaration = true;
    auto scene = make(number);
    if (!scene) return false;
    director.runWithScene(scene);
    return true;
}

StoryPage* Book::page() {
    auto scene = eng::Director::getInstance().getRunningScene();
    // Null when nothing runs or the child tagged 1 is not a story page. The pointer is borrowed
    // from the running scene and must not be kept past it.
    return scene ? dynamic_cast<StoryPage*>(scene->getChildByTag(1).get()) : nullptr;
}

void Book::frame() {
    auto& director = eng::Director::getInstance();
    // Steps by the nominal interval, not by measured time, so a slow machine moves the scene on by
    // the same amount per frame as a fast one.
    director.step(director.getAnimationInterval());
    renderer->drawFrame();
    glFinish();  // count the rasterising too, not just the submission
}
