#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DrawList.h"
#include "engine/core/View.h"

// A recorded frame drawn again by SDL's own 2D renderer ("opengles2", its
// batching on) in a second offscreen window on the same GL ES stack: one SDL
// texture for each of the frame's textures, straight alpha, linear filtering,
// and one SDL_RenderGeometry call for each quad, in window pixels.
//
// Both renderers have their own GL context. SDL makes its own current on its
// calls; enter() does it ahead (outside a timing) and leave() gives the
// context back that was current when the peer opened.
class SdlPeer {
public:
    // Null with `error` set when the window or the renderer cannot be had.
    static std::unique_ptr<SdlPeer> open(int width, int height, std::string& error);
    ~SdlPeer();
    SdlPeer(const SdlPeer&) = delete;
    SdlPeer& operator=(const SdlPeer&) = delete;

    // Takes over `list`, mapping design points to window pixels as `view`
    // does, and makes its textures; false with `error` set on a mesh or a
    // failed texture. Leaves the other context current.
    bool load(const DrawList& list, const eng::View& view, std::string& error);
    // Clears black, draws every quad, runs SDL's queue and waits for the rasteriser.
    void frame();
    // The window's pixels, RGBA, top row first.
    std::vector<std::uint8_t> readPixels();

    void enter();
    void leave();

private:
    struct Piece {
        SDL_Texture* texture;
        SDL_BlendMode blend;
    };

    SdlPeer() = default;
    void dropTextures();

    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Window* otherWindow_ = nullptr;
    SDL_GLContext otherContext_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<Piece> pieces_;
    std::vector<SDL_Vertex> vertices_;  // four a piece
};
