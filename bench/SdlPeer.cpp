/*
 * Replays a recorded DrawList through SDL's renderer in a hidden window with its own GL context.
 * load() turns the quads into two parallel arrays, where piece i owns vertices 4i to 4i + 3, and
 * frame() submits them in list order. open() and a successful load() hand the caller's context
 * back, but frame() leaves SDL's current, so callers put enter() before it and leave() after it.
 */
#include "SdlPeer.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <map>

namespace {

// SDL has a ready mode for the first two cases. Premultiplied colour must not be multiplied by
// alpha again, so its mode is composed by hand: source 100 at alpha 128 over 200 gives 100 + 200 x
// 127 / 255, about 200.
SDL_BlendMode sdlBlend(eng::BlendMode blend) {
    switch (blend) {
        case eng::BlendMode::Normal: return SDL_BLENDMODE_BLEND;
        case eng::BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case eng::BlendMode::Premultiplied: break;
    }
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<SdlPeer> SdlPeer::open(int width, int height, std::string& error) {
    std::unique_ptr<SdlPeer> peer(new SdlPeer());
    peer->width_ = width;
    peer->height_ = height;
    // Saved before the window and renderer are made, because making them changes the current
    // context.
    peer->otherWindow_ = SDL_GL_GetCurrentWindow();
    peer->otherContext_ = SDL_GL_GetCurrentContext();
    // Hints count only if set before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    peer->window_ = SDL_CreateWindow("peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (peer->window_) peer->renderer_ = SDL_CreateRenderer(peer->window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    // The driver hint is a preference and SDL may fall back to another driver, so the name is
    // checked.
    if (!peer->renderer_ || SDL_GetRendererInfo(peer->renderer_, &info) != 0 ||
        std::strcmp(info.name, "opengles2") != 0) {
        error = std::string("no opengles2 SDL renderer: ") + SDL_GetError();
        // The half-built peer is destroyed on return, which frees whatever had been made.
        peer->leave();
        return nullptr;
    }
    // The renderer leaves its context current once made.
    peer->context_ = SDL_GL_GetCurrentContext();
    peer->leave();
    return peer;
}

SdlPeer::~SdlPeer() {
    // Textures belong to the renderer and the renderer to the window, hence this order; the
    // context goes back last because the destroy calls may change it.
    dropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    leave();
}

void SdlPeer::dropTextures() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    textures_.clear();
    // Pieces point at the textures just destroyed, so they must go too.
    pieces_.clear();
    vertices_.clear();
}

bool SdlPeer::load(const DrawList& list, const eng::View& view, std::string& error) {
    dropTextures();
    if (list.meshes() > 0) {
        error = "the frame draws meshes; the peer draws quads only";
        return false;
    }
    const eng::Rect vp = view.getViewport();
    const eng::Size win = view.getWinSize();
    const float sx = vp.w / win.width, sy = vp.h / win.height;
    const auto pixel = [&](eng::Vec2 p) {
        // Design points count y upwards, SDL downwards. With a 1152 x 864 viewport at the origin
        // and a 1024 x 768 design, the scale is 1.125 and (512, 700) becomes (576, 864 - 787.5 =
        // 76.5).
        return SDL_FPoint{vp.x + p.x * sx, static_cast<float>(height_) - (vp.y + p.y * sy)};
    };
    std::map<eng::Texture*, SDL_Texture*> made;
    for (const DrawList::Quad& q : list.quads()) {
        SDL_Texture* texture = nullptr;
        if (q.texture) {
            // Only the first quad of a texture inserts an entry and uploads; later ones reuse it.
            auto [it, fresh] = made.emplace(q.texture, nullptr);
            if (fresh) {
                const std::vector<std::uint8_t>& rgba = q.texture->pixels();
                const int w = q.texture->width(), h = q.texture->height();
                // RGBA bytes in memory are ABGR8888 on a little-endian machine.
                it->second =
                    SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
                // The size is checked first because the upload reads w x h x 4 bytes.
                if (!it->second || rgba.size() < static_cast<std::size_t>(w) * h * 4 ||
                    SDL_UpdateTexture(it->second, nullptr, rgba.data(), w * 4) != 0) {
                    error = std::string("texture not made: ") + SDL_GetError();
                    // Not yet in textures_, so dropTextures() would miss it.
                    if (it->second) SDL_DestroyTexture(it->second);
                    leave();
                    return false;
                }
                SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
                textures_.push_back(it->second);
                // SDL has its copy by now.
                q.texture->releasePixels();
            }
            texture = it->second;
        }
        pieces_.push_back({texture, sdlBlend(q.blend)});
        const SDL_Color c{q.color.r, q.color.g, q.color.b, q.color.a};
        const auto [u0, v0, u1, v1] = q.uv;
        // Same corner order as in the quad, which kQuad relies on.
        vertices_.push_back({pixel(q.corners[0]), c, {u0, v0}});
        vertices_.push_back({pixel(q.corners[1]), c, {u1, v0}});
        vertices_.push_back({pixel(q.corners[2]), c, {u1, v1}});
        vertices_.push_back({pixel(q.corners[3]), c, {u0, v1}});
    }
    leave();
    return true;
}

void SdlPeer::frame() {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (p.texture) {
            // SDL takes the blend mode from the texture, or from the draw state when there is
            // none. It is set for each piece because one texture may appear under several modes.
            SDL_SetTextureBlendMode(p.texture, p.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, p.blend);
        }
        SDL_RenderGeometry(renderer_, p.texture, &vertices_[i * 4], 4, kQuad, 6);
    }
    // Batched commands wait in SDL's queue; without the flush, glFinish() would not cover them.
    SDL_RenderFlush(renderer_);
    glFinish();  // the renderer's context is current after its flush
}

std::vector<std::uint8_t> SdlPeer::readPixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width_ * 4);
    return rgba;
}

void SdlPeer::enter() { SDL_GL_MakeCurrent(window_, context_); }

void SdlPeer::leave() {
    // Does nothing if no context was current at open().
    if (otherContext_) SDL_GL_MakeCurrent(otherWindow_, otherContext_);
}
