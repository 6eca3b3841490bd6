#include "engine/media/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/core/Director.h"
#include "engine/media/FrameDrawer.h"
#include "engine/media/GpuTextures.h"
#include "engine/media/ImagePrefetcher.h"

namespace eng {

namespace {
constexpr std::size_t kUploadsPerFrame = 4;
}

Renderer::Renderer() : batch_(options_) {}

Renderer::~Renderer() {
    // The drawer's kept pictures and the shared pages go before the batch's GL objects.
    drawer_.reset();
    textures_.reset();
}

bool Renderer::init() {
    if (!batch_.init()) return false;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glRenderer_ = name ? name : "";
    defaults_ = RenderOptions::forRenderer(glRenderer_);
    options_ = defaults_;
    textures_ = std::make_unique<GpuTextures>(options_);
    drawer_ = std::make_unique<FrameDrawer>(batch_, *textures_, options_);
    return true;
}

void Renderer::setOptions(const RenderOptions& options) {
    options_ = options;
    if (!options_.keptBackground && drawer_) drawer_->forgetStill();
}

int Renderer::stillCopiesLastFrame() const { return drawer_ ? drawer_->stillCopiesLastFrame() : 0; }

std::size_t Renderer::atlasPages() const { return textures_ ? textures_->atlasPages() : 0; }

unsigned Renderer::textureName(Texture& texture) { return textures_->name(texture); }

void Renderer::drawFrame() {
    Director& director = Director::getInstance();
    Scene::Ptr running = director.getRunningScene();
    drawer_->draw(running.get(), director.getView());
    lastDrawCalls_ = batch_.drawCalls();
    // Images decoded ahead go to the GPU a few a frame, after the frame's own
    // drawing, so the frame that first shows them only draws. A transition's
    // frames draw two scenes and have no time to spare: they wait.
    if (director.isInTransition()) return;
    for (const TexturePtr& texture : ImagePrefetcher::getInstance().takeDecoded(kUploadsPerFrame))
        textureName(*texture);
}

}  // namespace eng
