#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"
#include "engine/media/Screenshot.h"

namespace kaltest {

constexpr int kWidth = 256;
constexpr int kHeight = 192;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One offscreen window and renderer for the whole test process.
struct MediaWindow {
    static MediaWindow& get();
    static void close();
    std::unique_ptr<eng::GLView> view;
    std::unique_ptr<eng::Renderer> renderer;
};

// An offscreen frame of kWidth x kHeight pixels with the same design size, a
// scratch folder for images the test writes, and helpers to draw and read pixels.
class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    eng::Renderer& renderer() { return *MediaWindow::get().renderer; }
    // One render option set whatever GL_RENDERER chose; TearDown restores the defaults.
    void force(bool eng::RenderOptions::*option, bool on);
    // Draws the Director's running scene and reads the frame back.
    void draw();
    // Colour at a design point (origin bottom-left).
    eng::Color4B pixel(float x, float y) const;
    // Writes a PNG of w x h whose pixel (x, y from the top-left) is colour(x, y).
    std::string writePng(const std::string& name, int w, int h,
                         const std::function<eng::Color4B(int, int)>& colour) const;
    eng::Scene::Ptr runScene();
    // A fresh Director on the test frame (the table tests start each row with it).
    void resetEngine();
    static eng::TexturePtr solid(int w, int h, eng::Color4B c);

    std::filesystem::path dir_;
    eng::Screenshot::Pixels frame_;
};

// Channels equal within a tolerance.
::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance = 6);

}  // namespace kaltest
