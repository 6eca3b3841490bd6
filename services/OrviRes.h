#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Mesh.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Sprite.h"
#include "engine/core/Sprite3D.h"
#include "engine/core/SpriteFrame.h"
#include "engine/media/Label.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "services/archive/ArchiveProgress.h"

// Images, buttons, labels and frames by short name, with the resources path
// and the image folder put in front; a pool of skeletons read ahead; and the
// unpacker of the packaged resource archive. Statics only.
class OrviRes {
public:
    OrviRes() = delete;

    using Callback = eng::MenuItem::Callback;

    // One skeleton read ahead. The pool owns the three handles until the
    // record is unloaded.
    struct preloadedSkeletonData {
        std::string name;  // "spine/" + name, no extension, no resources path
        eng::SkeletonData* data = nullptr;
        eng::AttachmentLoader* loader = nullptr;
        eng::SkeletonAtlas* atlas = nullptr;
    };

    static std::string respath;
    // 0: single image files under "gfx/"; 1: frames of loaded atlases under
    // "tpack/"; anything else: no image is made.
    static int mode;
    // Puts "sd_res/" or "hd_res/" (by the device's capability) after the
    // resources path.
    static bool USING_DOUBLE_RESOURCES;

    static std::vector<preloadedSkeletonData> preloadPool;

    // Written by the extraction worker, read by the engine's thread.
    static ArchiveProgress unzProgress;
    static std::atomic<bool>& unzDone;
    static std::atomic<int>& unzTotal;
    static std::atomic<int>& unzProcessed;

    static constexpr eng::Color3B kGrey{166, 166, 166};
    static constexpr float kPressedScale = 0.9f;

    // Reads the stored path while the one held is 4 characters or fewer.
    static std::string getResourcesPath();

    // Null (after "HILANG <path>" and "assetLoaded" = false) when the file is missing.
    static eng::Sprite::Ptr createSprite(std::string name, bool raw);
    static void initSprite(const eng::Sprite::Ptr& sprite, std::string name, bool raw);

    // Where a 0.9-scaled copy of image sits inside a button of image's size.
    static eng::Vec2 getButtonPosition(const eng::Node::Ptr& image, int type);

    // The button forms give no button when one of their images is missing.
    static eng::MenuItemSprite::Ptr createButton(std::string name, std::string disabledName,
                                                 Callback callback, int type, int raw, bool grayNormal);
    static eng::MenuItemSprite::Ptr createButton(std::string name, Callback callback, int type, int raw);
    static eng::MenuItemSprite::Ptr createButton(std::string name, int type, int raw);
    static eng::MenuItemSprite::Ptr createButton(std::string normalName, std::string pressedName,
                                                 std::string disabledName, Callback callback, int type,
                                                 int raw);
    // False, the button left as it was, when an image is missing.
    static bool initButton(const eng::MenuItemSprite::Ptr& button, std::string name, Callback callback,
                           int type, int raw);
    static bool initButton(const eng::MenuItemSprite::Ptr& button, std::string name, std::string disabledName,
                           Callback callback, int type, int raw, bool grayNormal);

    // Labels with the font path under the resources path.
    static eng::Label::Ptr createLabelTTF(std::string text, std::string fontFile, float fontSize,
                                          eng::Size dimensions, eng::TextHAlignment hAlignment,
                                          eng::TextVAlignment vAlignment);
    static eng::Label::Ptr createLabelTTF(eng::FontConfig fontConfig, std::string text,
                                          eng::TextHAlignment hAlignment, int maxLineWidth);
    static eng::Label::Ptr createLabelSystemFont(std::string text, std::string fontName, float fontSize,
                                                 eng::Size dimensions, eng::TextHAlignment hAlignment,
                                                 eng::TextVAlignment vAlignment);

    // Mode 1: rect moved by the loaded frame's corner; mode 0: rect of the
    // image respath + name. Null in other modes and when there is no such
    // frame or image.
    static eng::SpriteFramePtr getSpriteFrameWithAdditionalRect(std::string name, eng::Rect rect);

    // Mode 1 only: the atlas respath + resolution folder + "tpack/" + name
    // (".plist" and ".png"). A missing description is reported and not loaded.
    static void loadTexturePack(std::string name);
    static void unloadTexturePack(std::string name);

    // Models are named from the resources path, without the image folder.
    // A missing file is reported ("HILANG <path>", the plain entry
    // "assetLoaded" = false) and gives null.
    static eng::Sprite3D::Ptr createSprite3D(std::string name, bool raw);
    static void initSprite3D(const eng::Sprite3D::Ptr& model, std::string name, bool raw);
    static void setSprite3DTexture(const eng::Sprite3D::Ptr& model, std::string name);
    static void setMeshTexture(const eng::Mesh::Ptr& mesh, std::string name);
    // Mode 0, or raw in any mode: the image file (under "gfx/" in mode 0
    // unless raw); mode 1: the picture of the loaded frame name; other modes:
    // nothing.
    static void setParticleTexture(const eng::ParticleSystem::Ptr& particleSystem, std::string name,
                                   bool raw);

    // The folder part of path (before its last '/' or '\'); path itself when it has none.
    static std::string basename(std::string path);

    static eng::SkeletonData* preloadSkeletonData(std::string jsonName, std::string atlasName, float scale);
    static eng::SkeletonData* preloadSkeletonData(std::string name, float scale);
    static eng::SkeletonData* getPreloadedSkeletonDataByName(std::string name);
    // atlasName "samadenganjson": the atlas is named as the skeleton.
    static eng::SkeletonAnimation::Ptr createSkeletonByDataName(std::string name, float scale,
                                                                std::string atlasName);
    static void initSkeletonByDataName(const eng::SkeletonAnimation::Ptr& node, std::string name, float scale,
                                       std::string atlasName);
    static void unloadSkeletonData(eng::SkeletonData* data);
    static void unloadSkeletonDataByName(std::string name);
    static void unloadAllSkeletonData();
    static void _unloadSkeletonData(preloadedSkeletonData& record);
    static std::string _setSpineDirIfNotExist(std::string name);
    static std::string _removeSpExtensionIfExist(std::string name);

    // Restores the packaged archive and extracts it on a worker thread; does
    // nothing while an extraction started here still runs.
    static void unzipResources();
    static bool unzipFile(std::string zipPath, bool deleteAfter, std::string password);
    static std::string getUnzipProgress();
    static bool getUnzIsDone();

    static constexpr const char* kSameAsJson = "samadenganjson";
    static constexpr const char* kDisguisedArchive = "internal/data/orvi.app";
    static constexpr const char* kPasswordTail = "internal/data/log_xs.bdc";
    static constexpr const char* kRestoredArchive = "dat.zip";

    // Back to the values at load: settings, pool (disposed) and progress.
    static void resetForTests();

    // The file an image name stands for in mode 0 or raw (what createSprite
    // loads; pages read ahead by it).
    static std::string imagePath(const std::string& name, bool raw);

private:
    // "sd_res/" or "hd_res/" while USING_DOUBLE_RESOURCES, else empty.
    static std::string resolutionFolder();
    // The image of a model's texture: no image folder.
    static eng::TexturePtr modelTexture(const std::string& name);
    // Logs "HILANG <path>" and stores "assetLoaded" = false.
    static void reportMissing(const std::string& path);
    struct ButtonImages {
        eng::Sprite::Ptr normal;
        eng::Sprite::Ptr pressed;
        eng::Sprite::Ptr disabled;
    };
    // All three images, or nothing when one is missing.
    static std::optional<ButtonImages> loadButtonImages(const std::string& normalName,
                                                        const std::string& pressedName,
                                                        const std::string& disabledName, int raw);
    // Grey, shrunk and placed by type: how a button shows it is held down.
    static void makePressedCopy(const eng::Sprite::Ptr& image, int type);
    static void tintButtonImages(ButtonImages& images, int type, bool grayNormal);
    static void fillButton(eng::MenuItemSprite& button, const ButtonImages& images, Callback callback);
    static std::string texturePackBase(const std::string& name);
    static std::vector<preloadedSkeletonData>::iterator findRecord(const std::string& key);
    static std::string skeletonPath(const std::string& name);
};
