/*
 * Finds, loads and unpacks the program's assets below one root folder, respath. The static mode
 * decides whether pictures come from single files or from sprite sheets, and buttons, labels,
 * models and particles are built on the same path helpers. Skeleton data can be loaded ahead into
 * a pool that owns it until it is unloaded, and nodes are then made from the pool or, failing
 * that, from files. unzipResources() settles the root folder and starts the worker that fills it,
 * with progress shared through unzProgress. Most loaders use respath as it stands, so it must be
 * set before they are called.
 */
#include "services/OrviRes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/media/ModelLoader.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/SpriteLoader.h"
#include "engine/media/TextureCache.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/system/FileUtils.h"
#include "engine/system/SettingsStore.h"
#include "services/GlobalVar.h"
#include "services/OrviUserData.h"
#include "services/archive/ArchiveDisguise.h"
#include "services/archive/ArchiveExtractor.h"
#include "services/archive/ArchivePassword.h"

namespace {

const char* const kTag = "OrviRes";

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first, since the unsigned subtraction would wrap for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Joined to names by plain concatenation, so it has to end in a slash.
std::string OrviRes::respath;
// 0 loads pictures from single files, 1 takes them by frame name from loaded sheets; with any
// other value, pictures not marked raw are not loaded.
int OrviRes::mode = 0;
bool OrviRes::USING_DOUBLE_RESOURCES = false;
// Owns the atlas, loader and data of each record through plain pointers, so a record must go
// through _unloadSkeletonData() before it is erased.
std::vector<OrviRes::preloadedSkeletonData> OrviRes::preloadPool;
ArchiveProgress OrviRes::unzProgress;
// These three are other names for fields of unzProgress: a write through either is seen through
// both.
std::atomic<bool>& OrviRes::unzDone = OrviRes::unzProgress.done;
std::atomic<int>& OrviRes::unzTotal = OrviRes::unzProgress.total;
std::atomic<int>& OrviRes::unzProcessed = OrviRes::unzProgress.processed;

std::string OrviRes::getResourcesPath() {
    // A root of four characters or fewer counts as not set and is looked up in the store again on
    // each call.
    if (respath.size() <= 4) respath = OrviUserData::LoadStringData("resourcespath", "");
    return respath;
}

// Empty unless separate resolution folders are in use; then device code 1 selects "sd_res/" and
// any other code "hd_res/".
std::string OrviRes::resolutionFolder() {
    if (!USING_DOUBLE_RESOURCES) return {};
    return GlobalVar::jniGetDeviceCapabilityCode() == 1 ? "sd_res/" : "hd_res/";
}

// raw drops only "gfx/", not the resolution folder. In mode 0 with device code 1 and separate
// folders, "a.png" becomes respath plus "sd_res/gfx/a.png", or "sd_res/a.png" when raw.
std::string OrviRes::imagePath(const std::string& name, bool raw) {
    const std::string folder = mode == 0 && !raw ? "gfx/" : "";
    return respath + resolutionFolder() + folder + name;
}

// Leaves a lasting mark in the store besides the log line; nothing here sets it back to true.
void OrviRes::reportMissing(const std::string& path) {
    ENG_LOGW(kTag, "HILANG %s", path.c_str());
    OrviUserData::SaveBoolData("assetLoaded", false);
}

// raw overrides the mode and always means a single file. The result is null for a missing file or
// an unknown mode, so callers must test it.
eng::Sprite::Ptr OrviRes::createSprite(std::string name, bool raw) {
    if (!raw && mode == 1) return eng::SpriteLoader::createWithFrameName(name);
    if (!raw && mode != 0) return nullptr;
    const std::string path = imagePath(name, raw);
    if (!eng::FileUtils::getInstance().isFileExist(path)) {
        reportMissing(path);
        return nullptr;
    }
    return eng::SpriteLoader::create(path);
}

// Chooses the source as createSprite() does, but without testing for the file or reporting it; in
// an unknown mode the sprite is left untouched.
void OrviRes::initSprite(const eng::Sprite::Ptr& sprite, std::string name, bool raw) {
    if (!raw && mode == 1) {
        eng::SpriteLoader::initWithFrameName(*sprite, name);
    } else if (raw || mode == 0) {
        eng::SpriteLoader::initWithFile(*sprite, imagePath(name, raw));
    }
}

// Gives the offset that keeps a shrunken picture aligned with a chosen edge, corner or the centre
// of its full-size original. With a scale of 0.9, a 100 by 50 image leaves dx = 10 and dy = 5, so
// type 0 returns (5, 2.5) and type 2 returns (10, 5).
eng::Vec2 OrviRes::getButtonPosition(const eng::Node::Ptr& image, int type) {
    const eng::Size size = image->getContentSize();
    const float dx = size.width - size.width * kPressedScale;
    const float dy = size.height - size.height * kPressedScale;
    switch (type) {
        case 0: return {dx * 0.5f, dy * 0.5f};
        case 1: return {dx * 0.5f, dy};
        case 2: return {dx, dy};
        case 3: return {dx, dy * 0.5f};
        case 4: return {dx, 0};
        case 5: return {dx * 0.5f, 0};
        case 6: return {0, 0};
        case 7: return {0, dy * 0.5f};
        // Any type outside 0 to 7 lands here.
        default: return {0, dy};
    }
}

// All or nothing: one missing picture means no button. Three separate sprites are made even when
// the names are equal, because each may get its own colour, scale and position.
std::optional<OrviRes::ButtonImages> OrviRes::loadButtonImages(const std::string& normalName,
                                                               const std::string& pressedName,
                                                               const std::string& disabledName, int raw) {
    ButtonImages images{createSprite(normalName, raw != 0), createSprite(pressedName, raw != 0),
                        createSprite(disabledName, raw != 0)};
    // Tested only after all three were tried, so in file mode every missing picture is reported,
    // not just the first.
    if (!images.normal || !images.pressed || !images.disabled) return std::nullopt;
    return images;
}

// Changes the given sprite itself; no copy is made, so it must not be one that is also shown in
// another state.
void OrviRes::makePressedCopy(const eng::Sprite::Ptr& image, int type) {
    image->setColor(kGrey);
    image->setScale(kPressedScale);
    image->setPosition(getButtonPosition(image, type));
}

// With grayNormal the normal picture gets the small grey look and the other two stay as loaded;
// otherwise the pressed one gets it and the disabled one is only greyed.
void OrviRes::tintButtonImages(ButtonImages& images, int type, bool grayNormal) {
    if (grayNormal) {
        makePressedCopy(images.normal, type);
    } else {
        makePressedCopy(images.pressed, type);
        images.disabled->setColor(kGrey);
    }
}

// The normal and pressed states share one picture, told apart by the tint. Returns null when a
// picture cannot be loaded.
eng::MenuItemSprite::Ptr OrviRes::createButton(std::string name, std::string disabledName, Callback callback,
                                               int type, int raw, bool grayNormal) {
    auto images = loadButtonImages(name, name, disabledName, raw);
    if (!images) return nullptr;
    tintButtonImages(*images, type, grayNormal);
    return eng::MenuItemSprite::create(images->normal, images->pressed, images->disabled,
                                       std::move(callback));
}

eng::MenuItemSprite::Ptr OrviRes::createButton(std::string name, Callback callback, int type, int raw) {
    // The same picture serves all three states; with grayNormal false, the disabled one turns
    // grey.
    return createButton(name, name, std::move(callback), type, raw, false);
}

eng::MenuItemSprite::Ptr OrviRes::createButton(std::string name, int type, int raw) {
    // The callback does nothing, which leaves the caller to set a real one later.
    return createButton(
        name, [](eng::Node*) {}, type, raw);
}

// Each state has its own picture, so nothing is tinted or shrunk and the type is ignored.
eng::MenuItemSprite::Ptr OrviRes::createButton(std::string normalName, std::string pressedName,
                                               std::string disabledName, Callback callback, int, int raw) {
    auto images = loadButtonImages(normalName, pressedName, disabledName, raw);
    if (!images) return nullptr;
    return eng::MenuItemSprite::create(images->normal, images->pressed, images->disabled,
                                       std::move(callback));
}

void OrviRes::fillButton(eng::MenuItemSprite& button, const ButtonImages& images, Callback callback) {
    button.setNormalImage(images.normal);
    button.setSelectedImage(images.pressed);
    button.setDisabledImage(images.disabled);
    button.setCallback(std::move(callback));
}

// Refills an existing button. Only the pressed picture is altered; the disabled one keeps its
// colours, unlike in createButton().
bool OrviRes::initButton(const eng::MenuItemSprite::Ptr& button, std::string name, Callback callback,
                         int type, int raw) {
    auto images = loadButtonImages(name, name, name, raw);
    if (!images) return false;
    makePressedCopy(images->pressed, type);
    fillButton(*button, *images, std::move(callback));
    return true;
}

bool OrviRes::initButton(const eng::MenuItemSprite::Ptr& button, std::string name, std::string disabledName,
                         Callback callback, int type, int raw, bool grayNormal) {
    auto images = loadButtonImages(name, name, disabledName, raw);
    // Loading is finished before the button is touched, so on failure it keeps its old pictures
    // and callback.
    if (!images) return false;
    tintButtonImages(*images, type, grayNormal);
    fillButton(*button, *images, std::move(callback));
    return true;
}

eng::Label::Ptr OrviRes::createLabelTTF(std::string text, std::string fontFile, float fontSize,
                                        eng::Size dimensions, eng::TextHAlignment hAlignment,
                                        eng::TextVAlignment vAlignment) {
    // Fonts sit directly under the root, without a resolution folder.
    return eng::Label::createWithTTF(text, respath + fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

eng::Label::Ptr OrviRes::createLabelTTF(eng::FontConfig fontConfig, std::string text,
                                        eng::TextHAlignment hAlignment, int maxLineWidth) {
    // The configuration was passed by value, so the caller's own font path is not changed.
    fontConfig.fontFilePath = respath + fontConfig.fontFilePath;
    return eng::Label::createWithTTF(fontConfig, text, hAlignment, maxLineWidth);
}

eng::Label::Ptr OrviRes::createLabelSystemFont(std::string text, std::string fontName, float fontSize,
                                               eng::Size dimensions, eng::TextHAlignment hAlignment,
                                               eng::TextVAlignment vAlignment) {
    return eng::Label::createWithSystemFont(text, respath + fontName, fontSize, dimensions, hAlignment,
                                            vAlignment);
}

// Returns a part of a picture as a new frame, or null when the picture is missing or the mode is
// neither 0 nor 1.
eng::SpriteFramePtr OrviRes::getSpriteFrameWithAdditionalRect(std::string name, eng::Rect rect) {
    if (mode == 1) {
        const auto frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        if (!frame) return nullptr;
        // The rectangle is relative to the frame, so it is shifted by the frame's place in the
        // sheet: a frame at (100, 40) with a rectangle at (5, 6) reads from (105, 46). Width and
        // height are taken as given and not clipped to the frame.
        const eng::Rect moved(frame->rect.x + rect.x, frame->rect.y + rect.y, rect.w, rect.h);
        return std::make_shared<eng::SpriteFrame>(eng::SpriteFrame{frame->texture, moved, {}});
    }
    if (mode == 0) {
        // A single file is its own texture, so the rectangle is used unshifted; note that neither
        // "gfx/" nor a resolution folder is added here.
        auto texture = eng::TextureCache::getInstance().addImage(respath + name);
        if (!texture) return nullptr;
        return std::make_shared<eng::SpriteFrame>(eng::SpriteFrame{std::move(texture), rect, {}});
    }
    return nullptr;
}

std::string OrviRes::texturePackBase(const std::string& name) {
    return respath + resolutionFolder() + "tpack/" + name;
}

// Does nothing outside sheet mode. Has to run before createSprite() asks for a frame of this pack.
void OrviRes::loadTexturePack(std::string name) {
    if (mode != 1) return;
    const std::string base = texturePackBase(name);
    const std::string plist = base + ".plist";
    if (!eng::FileUtils::getInstance().isFileExist(plist)) {
        reportMissing(base);
        return;
    }
    auto& frames = eng::SpriteFrameCache::getInstance();
    // Guards against adding the same sheet twice; the plist path is the key, and the picture is
    // expected beside it.
    if (!frames.isSpriteFramesWithFileLoaded(plist)) frames.addSpriteFramesWithFile(plist, base + ".png");
}

// Rebuilds the plist path, so the root and the resolution setting must be the same as at loading,
// or the pack is not recognised.
void OrviRes::unloadTexturePack(std::string name) {
    if (mode != 1) return;
    const std::string plist = texturePackBase(name) + ".plist";
    auto& frames = eng::SpriteFrameCache::getInstance();
    if (frames.isSpriteFramesWithFileLoaded(plist)) frames.removeSpriteFramesFromFile(plist);
}

// ---- models and particles

eng::Sprite3D::Ptr OrviRes::createSprite3D(std::string name, bool raw) {
    // Here raw leaves out the resolution folder, the opposite of imagePath(), which keeps it.
    const std::string path = respath + (raw ? "" : resolutionFolder()) + name;
    if (!eng::FileUtils::getInstance().isFileExist(path)) {
        ENG_LOGW(kTag, "HILANG %s", path.c_str());
        eng::SettingsStore::getInstance().setBool("assetLoaded", false);
    }
    // A missing file does not end the call as it does in createSprite(): the loader is still
    // asked, and its result is handed on.
    return eng::ModelLoader::create(path);
}

// A null model is ignored. The unnamed flag has no effect, so the resolution folder is always part
// of the path.
void OrviRes::initSprite3D(const eng::Sprite3D::Ptr& model, std::string name, bool) {
    if (model) eng::ModelLoader::initWithFile(*model, respath + resolutionFolder() + name);
}

eng::TexturePtr OrviRes::modelTexture(const std::string& name) {
    return eng::TextureCache::getInstance().addImage(respath + resolutionFolder() + name);
}

void OrviRes::setSprite3DTexture(const eng::Sprite3D::Ptr& model, std::string name) {
    if (model) model->setTexture(modelTexture(name));
}

void OrviRes::setMeshTexture(const eng::Mesh::Ptr& mesh, std::string name) {
    if (mesh) mesh->setTexture(modelTexture(name));
}

// A file gives the system its whole picture; in sheet mode only the frame's rectangle of the sheet
// may be used.
void OrviRes::setParticleTexture(const eng::ParticleSystem::Ptr& particleSystem, std::string name, bool raw) {
    if (!particleSystem) return;
    if (mode == 0 || raw) {
        particleSystem->setTexture(eng::TextureCache::getInstance().addImage(imagePath(name, raw)));
    } else if (mode == 1) {
        // The sprite serves only to look up texture and rectangle. If the frame is not found, the
        // particle system keeps the texture it had.
        if (auto sprite = createSprite(name, false)) {
            particleSystem->setTextureWithRect(sprite->getTexture(), sprite->getTextureRect());
        }
    }
}

// Returns the folder part, not the last part: "a/b/c.png" gives "a/b". A path without any slash
// comes back whole.
std::string OrviRes::basename(std::string path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// ---- skeleton pool

std::string OrviRes::_setSpineDirIfNotExist(std::string name) {
    // compare() accepts names shorter than six characters, so "hero" simply differs and becomes
    // "spine/hero".
    return name.compare(0, 6, "spine/") == 0 ? name : "spine/" + name;
}

std::string OrviRes::_removeSpExtensionIfExist(std::string name) {
    // The strict size test keeps a name that consists of nothing but the extension.
    if (name.size() > 5 && endsWith(name, ".json")) return name.substr(0, name.size() - 5);
    if (name.size() > 6 && endsWith(name, ".atlas")) return name.substr(0, name.size() - 6);
    return name;
}

// Gives one spelling for a skeleton, used both as pool key and as file path: "hero", "hero.json"
// and "spine/hero" all become "spine/hero".
std::string OrviRes::skeletonPath(const std::string& name) {
    return _removeSpExtensionIfExist(_setSpineDirIfNotExist(name));
}

// Loads atlas, loader and data in that order, as each needs the one before. The returned pointer
// still belongs to the pool, so the caller must not dispose of it, and it ends with the unloading
// of its record.
eng::SkeletonData* OrviRes::preloadSkeletonData(std::string jsonName, std::string atlasName, float scale) {
    const std::string key = skeletonPath(jsonName);
    const std::string jsonPath = respath + key + ".json";
    const std::string atlasPath = respath + skeletonPath(atlasName) + ".atlas";
    preloadedSkeletonData record{key};
    record.atlas = eng::SkeletonAtlas::createFromFile(atlasPath);
    record.loader = eng::AttachmentLoader::create(record.atlas);
    // Without an atlas the attachments cannot be resolved: the record stays
    // empty and nodes of this name are made from their files.
    if (record.loader) {
        eng::SkeletonJson reader(record.loader);
        // Set before reading, because the scale becomes part of the data; it cannot be chosen
        // again for a pooled skeleton.
        reader.setScale(scale);
        record.data = reader.readSkeletonDataFile(jsonPath);
        if (!record.data) ENG_LOGW(kTag, "cannot read %s: %s", jsonPath.c_str(), reader.getError().c_str());
    }
    // Stored even when reading failed, so that whatever was created is still disposed of at
    // unloading.
    preloadPool.push_back(record);
    return record.data;
}

eng::SkeletonData* OrviRes::preloadSkeletonData(std::string name, float scale) {
    return preloadSkeletonData(name, name, scale);
}

// Expects a key already normalised by the caller and returns the first match. The iterator is only
// good until the pool next grows or shrinks.
std::vector<OrviRes::preloadedSkeletonData>::iterator OrviRes::findRecord(const std::string& key) {
    return std::find_if(preloadPool.begin(), preloadPool.end(),
                        [&](const preloadedSkeletonData& r) { return r.name == key; });
}

// Null means either that the name was not preloaded or that its loading failed; both lead callers
// to the files.
eng::SkeletonData* OrviRes::getPreloadedSkeletonDataByName(std::string name) {
    const auto it = findRecord(skeletonPath(name));
    return it == preloadPool.end() ? nullptr : it->data;
}

// Prefers the pool; scale and atlasName count only when the node is made from files, since pooled
// data carries the scale of its preloading.
eng::SkeletonAnimation::Ptr OrviRes::createSkeletonByDataName(std::string name, float scale,
                                                              std::string atlasName) {
    if (eng::SkeletonData* data = getPreloadedSkeletonDataByName(name)) {
        // The pool keeps the data and disposes of it on unloading, so the node must share it, not
        // own it.
        return eng::SkeletonAnimation::createWithData(data, false);
    }
    const std::string json = respath + skeletonPath(name);
    // With kSameAsJson the atlas is the file beside the JSON; any other name is normalised like a
    // skeleton name.
    const std::string atlas = atlasName == kSameAsJson ? json : respath + skeletonPath(atlasName);
    auto node = eng::SkeletonAnimation::createWithJsonFile(json + ".json", atlas + ".atlas", scale);
    ENG_LOGI(kTag, "Info : OrviRes::createSkeletonByDataName : %s created without preload", json.c_str());
    return node;
}

// Does for an existing node what createSkeletonByDataName() does for a new one, with the same
// preference for the pool. The node must not be null.
void OrviRes::initSkeletonByDataName(const eng::SkeletonAnimation::Ptr& node, std::string name, float scale,
                                     std::string atlasName) {
    if (eng::SkeletonData* data = getPreloadedSkeletonDataByName(name)) {
        node->initWithData(data, false);
        return;
    }
    const std::string json = respath + skeletonPath(name);
    const std::string atlas = atlasName == kSameAsJson ? json : respath + skeletonPath(atlasName);
    node->initWithJsonFile(json + ".json", atlas + ".atlas", scale);
}

// Undoes preloadSkeletonData() backwards: the data came from the loader, and the loader from the
// atlas.
void OrviRes::_unloadSkeletonData(preloadedSkeletonData& record) {
    eng::SkeletonData::dispose(record.data);
    eng::AttachmentLoader::dispose(record.loader);
    eng::SkeletonAtlas::dispose(record.atlas);
    // Keeps only the name, so no pointer to disposed objects is left in the record.
    record = preloadedSkeletonData{record.name};
}

void OrviRes::unloadSkeletonData(eng::SkeletonData* data) {
    const auto it = std::find_if(preloadPool.begin(), preloadPool.end(),
                                 [&](const preloadedSkeletonData& r) { return r.data == data; });
    if (it == preloadPool.end()) return;
    // Disposing comes before erasing, since the record holds plain pointers and erasing alone
    // would free nothing.
    _unloadSkeletonData(*it);
    preloadPool.erase(it);
}

void OrviRes::unloadSkeletonDataByName(std::string name) {
    const auto it = findRecord(_setSpineDirIfNotExist(name));
    if (it == preloadPool.end()) return;
    _unloadSkeletonData(*it);
    preloadPool.erase(it);
}

void OrviRes::unloadAllSkeletonData() {
    // Each record is emptied first; clear() by itself would lose the pointers.
    for (auto& record : preloadPool) _unloadSkeletonData(record);
    preloadPool.clear();
}

// ---- archive unpacker

void OrviRes::unzipResources() {
    // A second restore would rewrite the archive under the running worker.
    if (unzProgress.working) {
        ENG_LOGW(kTag, "extraction already running");
        return;
    }
    auto& files = eng::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    // Read from the store again, replacing whatever root was held in memory.
    respath = OrviUserData::LoadStringData("resourcespath", "");
    // Nothing usable stored yet: the root is placed in the writable folder and saved, so that
    // getResourcesPath() finds it in later runs.
    if (respath.size() <= 4) {
        respath = writable + "Resources/";
        try {
            OrviUserData::SaveStringData("resourcespath", respath);
        } catch (const std::out_of_range&) {
            // Longer than the store's key on a deep home folder: the path
            // holds for this run and the unpacking goes on.
            ENG_LOGW(kTag, "resources path not stored: longer than the store can hold");
        }
    }
    const std::string tail = files.getStringFromFile(kPasswordTail);
    const std::string zipPath = writable + kRestoredArchive;
    // The worker needs a plain archive in the writable folder, so the restored copy is made first.
    // If that fails, no worker starts and unzProgress is left as it was.
    if (!ArchiveDisguise::restoreFile(kDisguisedArchive, zipPath)) return;
    // The worker reports through unzProgress, which callers poll with getUnzipProgress() and
    // getUnzIsDone().
    ArchiveExtractor::startWorker(zipPath, true, ArchivePassword::make(tail), unzProgress);
}

// Reports into the same unzProgress as the worker, so the counters can describe only one
// extraction at a time.
bool OrviRes::unzipFile(std::string zipPath, bool deleteAfter, std::string password) {
    return ArchiveExtractor::unzipFile(zipPath, deleteAfter, password, unzProgress);
}

std::string OrviRes::getUnzipProgress() { return unzProgress.text(); }

bool OrviRes::getUnzIsDone() { return unzDone; }

// Clears the root in memory only: a stored "resourcespath" remains and is loaded by the next
// getResourcesPath(). No node may still be using pooled skeleton data, as the pool is disposed of
// here.
void OrviRes::resetForTests() {
    respath.clear();
    mode = 0;
    USING_DOUBLE_RESOURCES = false;
    unloadAllSkeletonData();
    // Written through the aliases, so the fields of unzProgress are reset with them.
    unzDone = false;
    unzTotal = 0;
    unzProcessed = 0;
}
