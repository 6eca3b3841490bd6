/*
 * Checks the reading of skeletons from files: the atlas of image regions, the JSON with bones,
 * slots and skins, and the node that holds the result. An atlas is read first, a loader is made
 * from it, and a SkeletonJson uses that loader to turn attachment names into atlas regions. The
 * objects are raw pointers given back through dispose, in the reverse of that order. The fixture
 * writes the files to a directory of its own, makes it the resource root and gathers log messages.
 * Broken input has to give null together with a logged message or an error text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/system/FileUtils.h"

namespace kaltest {

namespace fs = std::filesystem;
using eng::AttachmentLoader;
using eng::SkeletonAnimation;
using eng::SkeletonAtlas;
using eng::SkeletonData;
using eng::SkeletonJson;

namespace {

// A blank line closes a page and the next line names the following image. Indented lines belong to
// the region named above them. The regions differ on purpose: head has every property, arm leaves
// out orig, offset and index, and blink gives its turn as a number and lies on the second page.
const char* const kAtlas =
    "\n"
    "hero.png\n"
    "size: 256,128\n"
    "format: RGBA8888\n"
    "filter: Linear,Linear\n"
    "repeat: none\n"
    "head\n"
    "  rotate: false\n"
    "  xy: 2, 4\n"
    "  size: 40, 30\n"
    "  orig: 44, 34\n"
    "  offset: 1, 2\n"
    "  index: -1\n"
    "arm\n"
    "  rotate: true\n"
    "  xy: 50, 4\n"
    "  size: 10, 60\n"
    "\n"
    "hero2.png\n"
    "size: 64,64\n"
    "blink\n"
    "  rotate: 90\n"
    "  xy: 0, 0\n"
    "  size: 8, 8\n"
    "  index: 3\n";

// Both layouts of skins appear in the wild; the attachments are the same.
const char* const kSkinsByName =
    R"("skins": {"default": {
         "head": {"head": {"x": 10, "y": -4, "width": 44, "height": 34, "rotation": 90}},
         "arm": {"sleeve": {"path": "arm", "width": 10, "height": 60, "scaleX": 2},
                 "hitbox": {"type": "boundingbox", "vertexCount": 0}}}})";
// Here a skin is an entry in a list, with its name as a field and its slots one level down under
// "attachments".
const char* const kSkinsListed =
    R"("skins": [{"name": "default", "attachments": {
         "head": {"head": {"x": 10, "y": -4, "width": 44, "height": 34, "rotation": 90}},
         "arm": {"sleeve": {"path": "arm", "width": 10, "height": 60, "scaleX": 2},
                 "hitbox": {"type": "boundingbox", "vertexCount": 0}}}}])";

// The skins text brings its own key, so either layout can be put into the same document. Each
// bone's parent is listed before it, and the arm slot names no attachment.
std::string skeletonJson(const std::string& skins) {
    return R"({"skeleton": {"spine": "x"},
      "bones": [{"name": "root"},
                {"name": "body", "parent": "root", "length": 20, "x": 4, "y": 8, "rotation": 30},
                {"name": "hand", "parent": "body", "length": 6, "scaleY": 0.5}],
      "slots": [{"name": "head", "bone": "body", "attachment": "head"},
                {"name": "arm", "bone": "hand"}],
      )" + skins +
           R"(,
      "animations": {"walk": {}, "idle": {}}})";
}

class SkeletonRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side out of each other's
        // files. Whatever an earlier run left under the same name is removed first.
        dir_ = fs::temp_directory_path() / ("kal_skel_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "spine");
        // From here on paths such as "spine/hero.atlas" are found under this directory.
        eng::FileUtils::getInstance().setResourceRoot(dir_.string());
        write("spine/hero.atlas", kAtlas);
        write("spine/hero.json", skeletonJson(kSkinsByName));
        // The sink writes into this fixture, so TearDown has to detach it before the fixture goes.
        eng::Log::setSink(
            [this](eng::LogPriority, const std::string&, const std::string& m) { log_ += m + "\n"; });
    }
    void TearDown() override {
        eng::Log::setSink({});
        eng::FileUtils::getInstance().reset();
        fs::remove_all(dir_);
    }
    // Opening the stream empties an existing file, and the temporary closes at the end of the
    // statement. A test can therefore replace a file and read it back at once.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
    std::string log_;
};

TEST_F(SkeletonRuntimeTest, AtlasKnowsItsPagesAndRegions) {
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile("spine/hero.atlas");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pages().size(), 2u);
    const auto& page = atlas->pages()[0];
    EXPECT_EQ(page.name, "hero.png");
    // The atlas's own folder is put before the image name: "spine/" and "hero.png".
    EXPECT_EQ(page.imagePath, "spine/hero.png");
    EXPECT_EQ(page.width, 256);
    EXPECT_EQ(page.height, 128);
    // Page properties such as the filter can be read back as the text that stood in the file.
    EXPECT_EQ(page.properties.at("filter"), "Linear,Linear");
    EXPECT_EQ(atlas->pages()[1].width, 64);

    ASSERT_EQ(atlas->regions().size(), 3u);
    const auto* head = atlas->findRegion("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->page, 0);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ((std::array{head->x, head->y, head->width, head->height}), (std::array{2, 4, 40, 30}));
    EXPECT_EQ((std::array{head->originalWidth, head->originalHeight, head->offsetX, head->offsetY}),
              (std::array{44, 34, 1, 2}));
    // Three spellings of a turn, all read as degrees: false is 0, true is 90 and the number 90 is
    // 90.
    EXPECT_EQ(head->degrees, 0);
    const auto* arm = atlas->findRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->degrees, 90);
    EXPECT_EQ(arm->originalWidth, 10);  // no orig: the packed size
    EXPECT_EQ(arm->originalHeight, 60);
    const auto* blink = atlas->findRegion("blink");
    ASSERT_NE(blink, nullptr);
    // A position in pages(), counted from 0, so blink belongs to hero2.png.
    EXPECT_EQ(blink->page, 1);
    EXPECT_EQ(blink->index, 3);
    EXPECT_EQ(blink->degrees, 90);
    EXPECT_EQ(atlas->findRegion("leg"), nullptr);
    SkeletonAtlas::dispose(atlas);
}

TEST_F(SkeletonRuntimeTest, BrokenAtlasesGiveNull) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"property before any page", "size: 1,1\n"},
        {"region property before any region", "a.png\n  xy: 1, 1\n"},
        {"bad number", "a.png\nr\n  xy: 1, x\n"},
        {"too few numbers", "a.png\nr\n  size: 4\n"},
        {"page size malformed", "a.png\nsize: 4,4,4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("spine/bad.atlas", c.text);
        // Cleared before each case, so a message from the one before cannot count for this one.
        log_.clear();
        EXPECT_EQ(SkeletonAtlas::createFromFile("spine/bad.atlas"), nullptr);
        EXPECT_FALSE(log_.empty());
    }
    EXPECT_EQ(SkeletonAtlas::createFromFile("spine/none.atlas"), nullptr);
    // Disposing of null is allowed for all three types, so cleaning up after a failed load needs
    // no check.
    SkeletonAtlas::dispose(nullptr);
    AttachmentLoader::dispose(nullptr);
    SkeletonData::dispose(nullptr);
}

TEST_F(SkeletonRuntimeTest, SkeletonDataIsReadScaledAndResolvedAgainstTheAtlas) {
    for (const char* skins : {kSkinsByName, kSkinsListed}) {
        SCOPED_TRACE(skins);
        write("spine/hero.json", skeletonJson(skins));
        SkeletonAtlas* atlas = SkeletonAtlas::createFromFile("spine/hero.atlas");
        AttachmentLoader* loader = AttachmentLoader::create(atlas);
        SkeletonJson json(loader);
        // Set before reading, because the scale is worked into the data as it is read. Lengths and
        // positions are halved: 20 becomes 10, and (4, 8) becomes (2, 4).
        json.setScale(0.5f);
        SkeletonData* data = json.readSkeletonDataFile("spine/hero.json");
        ASSERT_NE(data, nullptr) << json.getError();

        ASSERT_EQ(data->bones.size(), 3u);
        // The find functions for bones and slots give a signed index, which is cast before it is
        // used on the vector.
        const auto& body = data->bones[static_cast<size_t>(data->findBone("body"))];
        EXPECT_EQ(body.parent, data->findBone("root"));
        EXPECT_FLOAT_EQ(body.length, 10);
        EXPECT_FLOAT_EQ(body.x, 2);
        EXPECT_FLOAT_EQ(body.y, 4);
        EXPECT_FLOAT_EQ(body.rotation, 30);  // angles do not scale
        // A bone's own scale is a factor and not a length, so 0.5 stays 0.5.
        EXPECT_FLOAT_EQ(data->bones[2].scaleY, 0.5f);
        // -1 marks a bone without a parent.
        EXPECT_EQ(data->bones[0].parent, -1);

        ASSERT_EQ(data->slots.size(), 2u);
        EXPECT_EQ(data->slots[0].bone, data->findBone("body"));
        EXPECT_EQ(data->slots[0].attachment, "head");
        // A slot that names no attachment is read as an empty string.
        EXPECT_EQ(data->slots[1].attachment, "");

        const auto* skin = data->findSkin("default");
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->attachments.size(), 2u);  // the bounding box is not a region
        // Attachments are looked up by slot index and name together; further down, the same sleeve
        // asked for under the head slot is not found.
        const auto* head = skin->find(data->findSlot("head"), "head");
        ASSERT_NE(head, nullptr);
        // The very region object of the atlas and not a copy of it, so the atlas has to live as
        // long as the data is used.
        EXPECT_EQ(head->region, atlas->findRegion("head"));
        // Position and size are halved: 10, -4, 44 and 34 become 5, -2, 22 and 17. The sleeve's
        // scaleX below stays 2.
        EXPECT_FLOAT_EQ(head->x, 5);
        EXPECT_FLOAT_EQ(head->y, -2);
        EXPECT_FLOAT_EQ(head->width, 22);
        EXPECT_FLOAT_EQ(head->height, 17);
        EXPECT_FLOAT_EQ(head->rotation, 90);
        const auto* sleeve = skin->find(data->findSlot("arm"), "sleeve");
        ASSERT_NE(sleeve, nullptr);
        EXPECT_EQ(sleeve->region, atlas->findRegion("arm"));  // by its path, not its name
        EXPECT_FLOAT_EQ(sleeve->scaleX, 2);
        EXPECT_EQ(skin->find(data->findSlot("head"), "sleeve"), nullptr);

        // In the order of the file, not sorted by name.
        EXPECT_EQ(data->animations, (std::vector<std::string>{"walk", "idle"}));
        EXPECT_TRUE(data->hasAnimation("idle"));
        EXPECT_FALSE(data->hasAnimation("run"));

        // The data goes first because it points into the atlas, and the atlas goes last.
        SkeletonData::dispose(data);
        AttachmentLoader::dispose(loader);
        SkeletonAtlas::dispose(atlas);
    }
}

TEST_F(SkeletonRuntimeTest, UnreadableSkeletonsGiveNullWithAReason) {
    // The first two fail as documents. The others are valid JSON with one broken reference each:
    // to a bone, a slot or an atlas region.
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"not JSON", "{bones: ["},
        {"root not an object", "[]"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "zzz"}]})"},
        {"slot on a missing bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})"},
        {"skin on a missing slot", R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})"},
        {"region missing from the atlas",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"leg": {}}}}})"},
    };
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile("spine/hero.atlas");
    AttachmentLoader* loader = AttachmentLoader::create(atlas);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, so the error text can only come from this read.
        SkeletonJson json(loader);
        EXPECT_EQ(json.readSkeletonData(c.json), nullptr);
        EXPECT_FALSE(json.getError().empty());
    }
    SkeletonJson json(loader);
    EXPECT_EQ(json.readSkeletonDataFile("spine/none.json"), nullptr);
    // The path is part of the error, so that a missing file can be told from a malformed one.
    EXPECT_NE(json.getError().find("spine/none.json"), std::string::npos);
    // Without an atlas there is no loader, and region attachments cannot resolve.
    EXPECT_EQ(AttachmentLoader::create(nullptr), nullptr);
    // The same file reads well elsewhere in these tests; here its region attachments have no
    // loader to resolve them.
    SkeletonJson noLoader(nullptr);
    EXPECT_EQ(noLoader.readSkeletonDataFile("spine/hero.json"), nullptr);
    AttachmentLoader::dispose(loader);
    SkeletonAtlas::dispose(atlas);
}

TEST_F(SkeletonRuntimeTest, NodesBorrowOrOwnTheirData) {
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile("spine/hero.atlas");
    AttachmentLoader* loader = AttachmentLoader::create(atlas);
    SkeletonJson json(loader);
    SkeletonData* pooled = json.readSkeletonDataFile("spine/hero.json");
    ASSERT_NE(pooled, nullptr);

    {
        // False means the node borrows: the data stays with the test, which disposes of it at the
        // end.
        auto borrowed = SkeletonAnimation::createWithData(pooled, false);
        ASSERT_NE(borrowed, nullptr);
        EXPECT_EQ(borrowed->getSkeletonData(), pooled);
        EXPECT_FALSE(borrowed->ownsSkeletonData());
        // Re-initialising from files releases nothing it borrowed.
        ASSERT_TRUE(borrowed->initWithJsonFile("spine/hero.json", "spine/hero.atlas", 2));
        EXPECT_TRUE(borrowed->ownsSkeletonData());
        // Read afresh from the file at scale 2, so 20 becomes 40; this is not the pooled data.
        EXPECT_FLOAT_EQ(borrowed->getSkeletonData()->bones[1].length, 40);
        // From owned data back to borrowed: the node points at the pooled data once more.
        ASSERT_TRUE(borrowed->initWithData(pooled));
        EXPECT_EQ(borrowed->getSkeletonData(), pooled);
    }
    // Reading through the pointer after the scope has closed checks that the node did not take the
    // data with it.
    EXPECT_EQ(pooled->bones.size(), 3u);  // still alive after its borrowers went

    auto fromFiles = SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/hero.atlas", 0.5f);
    ASSERT_NE(fromFiles, nullptr);
    EXPECT_TRUE(fromFiles->ownsSkeletonData());
    EXPECT_NE(fromFiles->getSkeletonData(), pooled);
    // The scale passed to create reaches the reader: 20 x 0.5 = 10.
    EXPECT_FLOAT_EQ(fromFiles->getSkeletonData()->bones[1].length, 10);
    EXPECT_EQ(fromFiles->typeName(), "SkeletonAnimation");

    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("spine/none.json", "spine/hero.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/none.atlas"), nullptr);
    // A failed re-initialisation leaves the node empty. The earlier data is not kept, so a caller
    // must not go on using a pointer taken before the call.
    EXPECT_FALSE(fromFiles->initWithJsonFile("spine/none.json", "spine/hero.atlas"));
    EXPECT_EQ(fromFiles->getSkeletonData(), nullptr);

    SkeletonData::dispose(pooled);
    AttachmentLoader::dispose(loader);
    SkeletonAtlas::dispose(atlas);
}

}  // namespace
}  // namespace kaltest
