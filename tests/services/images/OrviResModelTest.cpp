#include <gtest/gtest.h>

#include <string>

#include "engine/core/ParticleFlower.h"
#include "engine/media/TextureCache.h"
#include "engine/system/SettingsStore.h"
#include "services/OrviRes.h"
#include "services/OrviUserData.h"
#include "tests/services/images/ImagesTest.h"

namespace kaltest {

namespace {

// One triangle against a quad that loads as two: the triangle count tells which file a model came
// from.
const char* const kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
const char* const kQuad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";

const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>bintang.png</key><dict><key>frame</key><string>{{4,8},{20,10}}</string></dict>
</dict></dict></plist>)";

class OrviResModelTest : public ImagesTest {
protected:
    static bool plainAssetLoaded() { return eng::SettingsStore::getInstance().getBool("assetLoaded", true); }
    static eng::TexturePtr cached(const std::string& path) {
        return eng::TextureCache::getInstance().get(path);
    }
};

TEST_F(OrviResModelTest, AMissingModelIsReportedInThePlainStoreAndGivesNothing) {
    const struct {
        const char* why;
        bool raw;
        const char* respath;
        int capability;  // -1: single resources
        const char* path;
    } cases[] = {
        {"no image folder", false, "", -1, "m.obj"},
        {"resources path", false, "/sd/Res/", -1, "/sd/Res/m.obj"},
        {"small screens", false, "", 1, "sd_res/m.obj"},
        {"other screens", false, "pack/", 0, "pack/hd_res/m.obj"},
        {"raw: no resolution folder", true, "pack/", 1, "pack/m.obj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OrviRes::resetForTests();
        OrviRes::respath = c.respath;
        OrviRes::USING_DOUBLE_RESOURCES = c.capability >= 0;
        if (c.capability >= 0) capability(c.capability);
        eng::SettingsStore::getInstance().setBool("assetLoaded", true);
        OrviUserData::SaveBoolData("assetLoaded", true);
        logs.clear();
        EXPECT_EQ(OrviRes::createSprite3D("m.obj", c.raw), nullptr);
        EXPECT_EQ(count(std::string("HILANG ") + c.path), 1);
        EXPECT_EQ(reported(), 1);
        EXPECT_FALSE(plainAssetLoaded());
        EXPECT_TRUE(OrviUserData::LoadBoolData("assetLoaded", false)) << "the encoded entry is not the one";
    }
}

TEST_F(OrviResModelTest, ModelsComeFromTheirFilesAndInitAlwaysTakesTheResolutionFolder) {
    capability(1);
    OrviRes::USING_DOUBLE_RESOURCES = true;
    OrviRes::respath = "pack/";
    writeResource("pack/sd_res/m.obj", kQuad);
    writeResource("pack/m.obj", kTriangle);
    auto model = OrviRes::createSprite3D("m.obj", false);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getMesh()->triangleCount(), 2u);
    auto raw = OrviRes::createSprite3D("m.obj", true);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->getMesh()->triangleCount(), 1u);

    // Raw picked the triangle in createSprite3D; the same arguments give the quad from sd_res
    // here.
    OrviRes::initSprite3D(raw, "m.obj", true);
    EXPECT_EQ(raw->getMesh()->triangleCount(), 2u) << "raw changes nothing here";
    // Holding the mesh lets the test see that the same object stays, not an equal one.
    const auto mesh = raw->getMesh();
    OrviRes::initSprite3D(raw, "none.obj", false);
    EXPECT_EQ(raw->getMesh(), mesh) << "a file that cannot be read leaves the model";
    // A null model must be ignored without a crash.
    OrviRes::initSprite3D(nullptr, "m.obj", false);
    EXPECT_EQ(reported(), 0) << "init tests for nothing";
    EXPECT_TRUE(plainAssetLoaded());
}

TEST_F(OrviResModelTest, ModelAndMeshTexturesComeFromTheImageCacheWithoutTheImageFolder) {
    OrviRes::respath = "pack/";
    writeResource("pack/m.obj", kTriangle);
    // The same name lies in three folders, and the texture the model ends up with tells which was
    // used. The copy under gfx must not be chosen.
    writePng("pack/kulit.png", 4, 4);
    writePng("pack/gfx/kulit.png", 2, 2);
    writePng("pack/hd_res/kulit.png", 8, 8);
    auto model = OrviRes::createSprite3D("m.obj", false);
    ASSERT_NE(model, nullptr);
    OrviRes::setSprite3DTexture(model, "kulit.png");
    ASSERT_NE(model->getTexture(), nullptr);
    EXPECT_EQ(model->getTexture(), cached("pack/kulit.png"));

    capability(2);
    OrviRes::USING_DOUBLE_RESOURCES = true;
    // Raw is needed to find the model, which exists in pack/ and not in pack/hd_res/.
    auto other = OrviRes::createSprite3D("m.obj", true);
    ASSERT_NE(other, nullptr);
    // The texture does take the resolution folder, even on a model loaded raw.
    OrviRes::setMeshTexture(other->getMesh(), "kulit.png");
    EXPECT_EQ(other->getTexture(), cached("pack/hd_res/kulit.png"));
    EXPECT_EQ(model->getTexture(), cached("pack/kulit.png")) << "each model has a mesh of its own";

    // Unlike a failed model init, a missing texture clears the one set before.
    OrviRes::setSprite3DTexture(model, "none.png");
    EXPECT_EQ(model->getTexture(), nullptr) << "the cache has no image for a missing file";
    EXPECT_EQ(reported(), 0);
    OrviRes::setSprite3DTexture(nullptr, "kulit.png");
    OrviRes::setMeshTexture(nullptr, "kulit.png");
}

TEST_F(OrviResModelTest, ParticleTexturesByMode) {
    writePng("gfx/p.png", 2, 2);
    writePng("p.png", 4, 4);
    writePng("sd_res/gfx/p.png", 6, 6);
    writePng("sd_res/p.png", 8, 8);
    writeResource("tpack/ui.plist", kAtlas);
    writePng("tpack/ui.png", 32, 32);
    const struct {
        const char* why;
        int mode;
        bool raw;
        int capability;     // -1: single resources
        const char* image;  // the image taken, whole; "" keeps the earlier texture
    } cases[] = {
        {"mode 0", 0, false, -1, "gfx/p.png"},
        {"mode 0, raw", 0, true, -1, "p.png"},
        {"mode 0, small screens", 0, false, 1, "sd_res/gfx/p.png"},
        {"mode 1, raw", 1, true, -1, "p.png"},
        {"mode 1, raw, small screens", 1, true, 1, "sd_res/p.png"},
        {"other mode, raw", 5, true, -1, "p.png"},
        {"other mode", 5, false, -1, ""},
        {"mode 1, no such frame", 1, false, -1, ""},
    };
    // Held outside the loop so that the rows can compare with it; the atlas part at the end
    // expects this same texture.
    const auto earlier = eng::TextureCache::getInstance().addImage("tpack/ui.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OrviRes::resetForTests();
        OrviRes::mode = c.mode;
        OrviRes::USING_DOUBLE_RESOURCES = c.capability >= 0;
        if (c.capability >= 0) capability(c.capability);
        auto emitter = eng::ParticleFlower::create();
        // A rectangle that is not the whole image shows whether the call replaced texture and
        // region or left both.
        emitter->setTextureWithRect(earlier, {1, 1, 3, 3});
        OrviRes::setParticleTexture(emitter, "p.png", c.raw);
        if (*c.image == 0) {
            EXPECT_EQ(emitter->getTexture(), earlier);
            EXPECT_EQ(emitter->getTextureRect(), eng::Rect(1, 1, 3, 3));
            continue;
        }
        ASSERT_NE(emitter->getTexture(), nullptr);
        EXPECT_EQ(emitter->getTexture(), cached(c.image));
        // The test pictures are square, so the width serves for both sides.
        const float side = static_cast<float>(emitter->getTexture()->width());
        EXPECT_EQ(emitter->getTextureRect(), eng::Rect(0, 0, side, side));
    }

    // Mode 1: the picture of the loaded frame, as an image of it would show.
    OrviRes::resetForTests();
    OrviRes::mode = 1;
    OrviRes::loadTexturePack("ui");
    auto emitter = eng::ParticleFlower::create();
    OrviRes::setParticleTexture(emitter, "bintang.png", false);
    EXPECT_EQ(emitter->getTexture(), earlier);
    // The region is the frame's own place in the sheet, not the whole 32 x 32.
    EXPECT_EQ(emitter->getTextureRect(), eng::Rect(4, 8, 20, 10));
    OrviRes::setParticleTexture(nullptr, "bintang.png", false);
    EXPECT_EQ(reported(), 0);
}

}  // namespace
}  // namespace kaltest
