#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/RenderOptions.h"

namespace eng {

class FrameDrawer;
class GpuTextures;

// GL ES 2 drawing of the Director's running scene: a frame drawer over a
// quad batch that alone sets GL state, with the speed-ups in one set of
// options whose defaults suit the GL it runs on.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. False (and a log line) when the shaders
    // fail. Chooses the options' defaults from GL_RENDERER.
    bool init();

    // Clears the window (bars black) and draws the Director's running scene,
    // or both sides of its transition, into the View's viewport.
    void drawFrame();
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    // Large still pictures kept or copied from their kept pixels in the last frame.
    int stillCopiesLastFrame() const;

    const RenderOptions& options() const { return options_; }
    // Images uploaded from then on follow `packing`; the rest apply from the next frame.
    void setOptions(const RenderOptions& options);
    // What init chose for this GL.
    const RenderOptions& defaultOptions() const { return defaults_; }
    // GL_RENDERER as init read it.
    const std::string& glRenderer() const { return glRenderer_; }

    // The GL name of a texture, uploaded on first use. Small images from
    // files share atlas pages (the name is their page's).
    unsigned textureName(Texture& texture);
    std::size_t atlasPages() const;

    // For tests: what copies the window into the kept background (null: the GL call).
    void setWindowCopy(QuadBatch::CopyCall call) { batch_.setCopyCall(call); }

private:
    RenderOptions options_;
    RenderOptions defaults_;
    std::string glRenderer_;
    QuadBatch batch_;
    std::unique_ptr<GpuTextures> textures_;
    std::unique_ptr<FrameDrawer> drawer_;
    int lastDrawCalls_ = 0;
};

}  // namespace eng
