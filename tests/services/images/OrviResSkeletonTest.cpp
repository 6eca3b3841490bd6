#include <gtest/gtest.h>

#include <string>

#include "services/OrviRes.h"
#include "tests/services/images/ImagesTest.h"

namespace kaltest {

namespace {

// The region name "head" must match the attachment in kSkeleton, or the skin would have no image
// region to bind to.
const char* const kAtlas =
    "\n"
    "hero.png\n"
    "size: 64,64\n"
    "head\n"
    "  xy: 0, 0\n"
    "  size: 16, 16\n";

// Bone 1, "neck", has length 10 so that a load scale shows up as a number: at scale 2 it must read
// 20.
const char* const kSkeleton =
    R"({"bones": [{"name": "root"}, {"name": "neck", "parent": "root", "length": 10}],
        "slots": [{"name": "head", "bone": "neck", "attachment": "head"}],
        "skins": {"default": {"head": {"head": {"width": 16, "height": 16}}}},
        "animations": {"nod": {}}})";

// The name in the log line includes the resources path and the folder but no extension, as in
// "pack/spine/hero".
std::string withoutPreloadLine(const std::string& name) {
    return "Info : OrviRes::createSkeletonByDataName : " + name + " created without preload";
}

class OrviResSkeletonTest : public ImagesTest {
protected:
    void SetUp() override {
        ImagesTest::SetUp();
        writeResource("spine/hero.atlas", kAtlas);
        writeResource("spine/hero.json", kSkeleton);
    }
};

// The two helpers are independent: one leaves the extension alone, the other the folder. The
// folder check is a case-sensitive match on "spine/" with its slash, so "spine" and "Spine/hero"
// still get the prefix. One extension at most is cut, so "hero.atlas.json" becomes "hero.atlas",
// and a name that is nothing but an extension stays whole.
TEST(OrviResSkeletonNames, SpineFolderAndExtensions) {
    const struct {
        const char* in;
        const char* withDir;
        const char* withoutExtension;
    } cases[] = {
        {"hero", "spine/hero", "hero"},
        {"spine/hero", "spine/hero", "spine/hero"},
        {"spine", "spine/spine", "spine"},
        {"spine/", "spine/", "spine/"},
        {"Spine/hero", "spine/Spine/hero", "Spine/hero"},
        {"hero.json", "spine/hero.json", "hero"},
        {"hero.atlas", "spine/hero.atlas", "hero"},
        {".json", "spine/.json", ".json"},
        {".atlas", "spine/.atlas", ".atlas"},
        {"a.json", "spine/a.json", "a"},
        {"hero.atlas.json", "spine/hero.atlas.json", "hero.atlas"},
        {"hero.png", "spine/hero.png", "hero.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(OrviRes::_setSpineDirIfNotExist(c.in), c.withDir);
        EXPECT_EQ(OrviRes::_removeSpExtensionIfExist(c.in), c.withoutExtension);
    }
}

TEST_F(OrviResSkeletonTest, PreloadedNamesShareOneKeyAndLookupsFindTheFirst) {
    eng::SkeletonData* first = OrviRes::preloadSkeletonData("hero", 1);
    // The same skeleton spelled with folder and extensions, at another scale. It gets a second
    // record under the same key instead of replacing the first.
    eng::SkeletonData* second = OrviRes::preloadSkeletonData("spine/hero.json", "spine/hero.atlas", 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(OrviRes::preloadPool.size(), 2u);
    EXPECT_EQ(OrviRes::preloadPool[0].name, "spine/hero");
    EXPECT_EQ(OrviRes::preloadPool[1].name, "spine/hero");
    EXPECT_FLOAT_EQ(second->bones[1].length, 20);
    // Lookup adds the folder and strips the extension before comparing, so all four spellings
    // become "spine/hero" and the earlier record wins.
    for (const char* name : {"hero", "hero.json", "spine/hero", "spine/hero.atlas"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OrviRes::getPreloadedSkeletonDataByName(name), first);
    }
    EXPECT_EQ(OrviRes::getPreloadedSkeletonDataByName("villain"), nullptr);
}

TEST_F(OrviResSkeletonTest, UnloadByNameAddsTheFolderButKeepsTheExtension) {
    eng::SkeletonData* first = OrviRes::preloadSkeletonData("hero", 1);
    eng::SkeletonData* second = OrviRes::preloadSkeletonData("hero", 1);
    // Unlike lookup, this keeps the extension: it searches for "spine/hero.json", which equals no
    // key, so both records stay.
    OrviRes::unloadSkeletonDataByName("hero.json");
    EXPECT_EQ(OrviRes::preloadPool.size(), 2u);
    // One call removes one record, the oldest with that key; the second one then answers lookups.
    OrviRes::unloadSkeletonDataByName("hero");
    ASSERT_EQ(OrviRes::preloadPool.size(), 1u);
    EXPECT_EQ(OrviRes::getPreloadedSkeletonDataByName("hero"), second);
    OrviRes::unloadSkeletonData(first);  // gone already: nothing
    EXPECT_EQ(OrviRes::preloadPool.size(), 1u);
    OrviRes::unloadSkeletonData(second);
    EXPECT_TRUE(OrviRes::preloadPool.empty());
    OrviRes::unloadAllSkeletonData();
    EXPECT_TRUE(OrviRes::preloadPool.empty());
}

TEST_F(OrviResSkeletonTest, PooledNodesBorrowTheDataAndLogNothing) {
    eng::SkeletonData* data = OrviRes::preloadSkeletonData("hero", 1);
    // The node gets the very pointer that was preloaded at scale 1, so the 3 passed here does not
    // rescale it.
    auto node = OrviRes::createSkeletonByDataName("hero.json", 3, "samadenganjson");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSkeletonData(), data);
    EXPECT_FALSE(node->ownsSkeletonData());
    auto other = eng::Node::create<eng::SkeletonAnimation>();
    OrviRes::initSkeletonByDataName(other, "spine/hero", 1, "samadenganjson");
    EXPECT_EQ(other->getSkeletonData(), data);
    EXPECT_TRUE(logs.empty());
}

TEST_F(OrviResSkeletonTest, UnpooledNodesAreReadFromTheirFilesUnderTheResourcesPath) {
    // The whole folder is moved first, so nothing is left at spine/ and a read that ignored
    // respath would fail. The atlas also gets a name of its own, so the atlas argument has to be
    // used.
    std::filesystem::rename(res() / "spine", res() / "pack");
    std::filesystem::create_directories(res() / "pack" / "spine");
    std::filesystem::rename(res() / "pack" / "hero.json", res() / "pack" / "spine" / "hero.json");
    std::filesystem::rename(res() / "pack" / "hero.atlas", res() / "pack" / "spine" / "look.atlas");
    // The path is joined by plain concatenation, so it needs its closing slash.
    OrviRes::respath = "pack/";

    auto node = OrviRes::createSkeletonByDataName("hero", 1, "look.atlas");
    ASSERT_NE(node, nullptr);
    // Data read for one node belongs to that node, in contrast to pooled data.
    EXPECT_TRUE(node->ownsSkeletonData());
    EXPECT_EQ(count(withoutPreloadLine("pack/spine/hero")), 1);

    logs.clear();
    auto other = eng::Node::create<eng::SkeletonAnimation>();
    // The atlas name works with or without its extension. Initialising an existing node reads the
    // files too, but does not write the "without preload" line.
    OrviRes::initSkeletonByDataName(other, "hero", 1, "look");
    EXPECT_NE(other->getSkeletonData(), nullptr);
    EXPECT_EQ(count(withoutPreloadLine("pack/spine/hero")), 0);

    // Preloading reads the same two files; the key has no resources path.
    EXPECT_NE(OrviRes::preloadSkeletonData("hero.json", "look.atlas", 1), nullptr);
    ASSERT_EQ(OrviRes::preloadPool.size(), 1u);
    EXPECT_EQ(OrviRes::preloadPool[0].name, "spine/hero");
}

TEST_F(OrviResSkeletonTest, AtlasNamedAsTheSkeletonWhenAskedTo) {
    // This atlas argument selects hero.atlas, the file named like the skeleton.
    auto node = OrviRes::createSkeletonByDataName("hero", 1, "samadenganjson");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(count(withoutPreloadLine("spine/hero")), 1);
}

// A failed preload returns null yet still adds a record holding no data. Lookup then gives null,
// just as for an unknown name, so creation falls back to the files, logs that, and fails on the
// same absent atlas. Unloading everything has to cope with such a record.
TEST_F(OrviResSkeletonTest, APreloadWithoutItsAtlasLeavesAnEmptyRecord) {
    std::filesystem::remove(res() / "spine" / "hero.atlas");
    EXPECT_EQ(OrviRes::preloadSkeletonData("hero", 1), nullptr);
    ASSERT_EQ(OrviRes::preloadPool.size(), 1u);
    EXPECT_EQ(OrviRes::getPreloadedSkeletonDataByName("hero"), nullptr);
    logs.clear();
    EXPECT_EQ(OrviRes::createSkeletonByDataName("hero", 1, "samadenganjson"), nullptr);
    EXPECT_EQ(count(withoutPreloadLine("spine/hero")), 1);
    OrviRes::unloadAllSkeletonData();
    EXPECT_TRUE(OrviRes::preloadPool.empty());
}

}  // namespace
}  // namespace kaltest
