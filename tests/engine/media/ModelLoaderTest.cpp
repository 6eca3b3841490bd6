/*
 * Checks the reader of OBJ models twice over: as a parser of text, and as a loader that puts a
 * mesh into a node from a file. The parser tests pass strings straight to parseObj and compare
 * vertices, indices or the exact error. The file tests write small models into the fixture's
 * directory, load them by bare name and collect log messages through a sink. That sink points at
 * the running fixture, so it is set after the base set-up and removed before the base tear-down.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/core/Log.h"
#include "engine/media/ModelLoader.h"

namespace kaltest {
namespace {

using eng::ModelLoader;

// A failed parse is reported here with its message but does not stop the test, so callers assert
// the returned pointer before they use it.
eng::Mesh::Ptr parse(const std::string& text) {
    std::string error;
    auto mesh = ModelLoader::parseObj(text, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

std::vector<std::uint16_t> indices(const eng::Mesh& mesh) { return mesh.indices(); }

TEST(ModelLoaderParse, FacesBecomeTrianglesOverSharedCorners) {
    // Two triangles sharing an edge, then a quad cut into two.
    auto mesh = parse(
        "# a model\no shape\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 2.5\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 0.25\n"
        "vn 0 0 1\ns off\nusemtl skin\nf 1/1 2/2 3/3\nf 1/1 3/3 4/4\ng quad\nf 1/1/1 2/2/1 3/3/1 4/4/1\n");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices().size(), 4u) << "a corner given twice is one vertex";
    // The first corner written becomes vertex 0, and a repeated position and texture pair reuses
    // its vertex. The quad is cut as a fan from its first corner: corners 0 1 2 3 give 0 1 2 and 0
    // 2 3. Its corners also name a normal, yet they add no vertices.
    EXPECT_EQ(indices(*mesh), (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->triangleCount(), 4u);
    const eng::MeshVertex& last = mesh->vertices()[3];
    EXPECT_EQ(last.z, 2.5f);
    EXPECT_EQ(last.u, 0.0f);
    // The file gives 0.25 for this corner, and 1 - 0.25 = 0.75.
    EXPECT_EQ(last.v, 0.75f) << "the file's v runs up the picture";
}

TEST(ModelLoaderParse, CornerFormsAndRelativeIndices) {
    // Position only, position//normal, negative indices; a position with two
    // texture coordinates is two vertices.
    auto plain = parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1 2//1 -1\n");
    ASSERT_TRUE(plain);
    // Index -1 counts back from the newest position, so with three read it means the third, whose
    // y is 1.
    EXPECT_EQ(plain->vertices().size(), 3u);
    EXPECT_EQ(plain->vertices()[2].y, 1.0f);
    EXPECT_EQ(plain->vertices()[0].v, 1.0f) << "no texture coordinate: the picture's bottom-left corner";

    auto windows = parse("v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n");
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->triangleCount(), 1u) << "lines may end in CR LF";

    auto split = parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 0.5 0.5\nf 1/1 2/1 3/1\nf 1/2 2/2 3/-1\n");
    ASSERT_TRUE(split);
    // Three positions, each used with texture coordinates 1 and 2, give 3 x 2 = 6 vertices. The
    // last corner's -1 means the newest texture coordinate, u 0.5.
    EXPECT_EQ(split->vertices().size(), 6u);
    EXPECT_EQ(split->vertices()[5].u, 0.5f);
}

TEST(ModelLoaderParse, WhatItCannotReadIsRefusedWithItsLine) {
    // Messages are compared whole, so their wording is part of what is tested. Lines count from 1,
    // and a relative index is reported as it was written: -3 with two positions reaches before the
    // first.
    const struct {
        const char* why;
        const char* text;
        const char* error;
    } cases[] = {
        {"position past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4: no position 4"},
        {"index zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4: no position 0"},
        {"negative past the start", "v 0 0 0\nv 1 0 0\nf -1 -2 -3\n", "line 3: no position -3"},
        {"texture coordinate past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/2 3/1\n",
         "line 5: no texture coordinate 2"},
        {"not a number", "v 0 0 0\nv 1 x 0\n", "line 2: bad position"},
        {"too few numbers", "v 0 0\n", "line 1: bad position"},
        {"bad texture coordinate", "vt a\n", "line 1: bad texture coordinate"},
        {"bad corner", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/a 2 3\n", "line 4: bad face corner 1/a"},
        {"two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs three corners"},
        {"no faces", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", "no faces"},
        {"empty", "", "no faces"},
        {"not a model", "\x89PNG\r\n\x1a\n", "no faces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new string for each case, so a message left by the one before cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(ModelLoader::parseObj(c.text, error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

class ModelLoaderFile : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // looked for here.
        if (HasFatalFailure()) return;
        eng::Log::setSink(
            [this](eng::LogPriority, const std::string&, const std::string& msg) { logs.push_back(msg); });
    }
    void TearDown() override {
        eng::Log::setSink({});
        MediaFixture::TearDown();
    }
    std::vector<std::string> logs;
};

TEST_F(ModelLoaderFile, ModelsComeFromFilesAndAFileThatFailsChangesNothing) {
    // The temporary stream closes at the end of the statement, so the model is on disk before it
    // is loaded.
    std::ofstream(dir_ / "tri.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    std::ofstream(dir_ / "quad.obj") << "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
    std::ofstream(dir_ / "bad.obj") << "v 0 0 0\nf 1 2 3\n";
    auto node = ModelLoader::create("tri.obj");
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->getMesh());
    EXPECT_EQ(node->getMesh()->triangleCount(), 1u);
    EXPECT_TRUE(logs.empty());

    EXPECT_TRUE(ModelLoader::initWithFile(*node, "quad.obj"));
    EXPECT_EQ(node->getMesh()->triangleCount(), 2u);
    const auto kept = node->getMesh();
    EXPECT_FALSE(ModelLoader::initWithFile(*node, "bad.obj"));
    EXPECT_FALSE(ModelLoader::initWithFile(*node, "none.obj"));
    // The same pointer as before: neither a bad file nor a missing one replaced or cleared the
    // mesh.
    EXPECT_EQ(node->getMesh(), kept);

    EXPECT_EQ(ModelLoader::create("none.obj"), nullptr);
    // One message for each failed load: bad.obj, none.obj into the node, then none.obj through
    // create. The good loads logged nothing.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_NE(logs[0].find("bad.obj: line 2: no position 2"), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("none.obj: no such file"), std::string::npos) << logs[1];
}

}  // namespace
}  // namespace kaltest
