#include "engine/media/TransitionPainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Transition.h"
#include "engine/media/Renderer.h"

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kTileRows = 12;
constexpr int kMeshCols = 32;
constexpr int kMeshRows = 24;
constexpr float kTiltDegrees = 15.0f;

std::uint8_t toByte(float f) {
    return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void TransitionPainter::draw(const Transition& t) {
    switch (t.kind()) {
        case TransitionKind::Fade: fade(t); break;
        case TransitionKind::TileFade: tileFade(t); break;
        case TransitionKind::PageTurn: pageTurn(t); break;
    }
}

void TransitionPainter::fade(const Transition& t) {
    // First half: the outgoing scene darkens to black; second half: the incoming one lightens.
    const float p = t.progress();
    const Scene::Ptr& shown = p < 0.5f ? t.outScene() : t.inScene();
    const float darkness = p < 0.5f ? p * 2.0f : 2.0f - p * 2.0f;
    if (shown) renderer_.drawTree(*shown);
    const Size win = Director::getInstance().getWinSize();
    renderer_.setProjection(renderer_.designProjection());
    renderer_.submitQuad(renderer_.whiteTexture(), {0, 0, win.width, win.height}, 0, 0, 1, 1,
                         {0, 0, 0, toByte(darkness)});
    renderer_.flush();
}

void TransitionPainter::tileFade(const Transition& t) {
    // The outgoing scene breaks into tiles that shrink away in a wave that
    // starts at the opposite corner and travels toward the given one.
    if (t.inScene()) renderer_.drawTree(*t.inScene());
    if (!t.outScene()) return;
    renderer_.drawTreeInto(*t.outScene(), target_);
    const Size win = Director::getInstance().getWinSize();
    const int rows = kTileRows;
    const int cols = std::max(1, static_cast<int>(std::lround(rows * win.width / win.height)));
    const float tw = win.width / cols, th = win.height / rows;
    const float p = t.progress();
    // Offscreen scene pictures are premultiplied.
    renderer_.setProjection(renderer_.designProjection());
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            float d = static_cast<float>(i + j) / static_cast<float>(std::max(1, cols + rows - 2));
            if (t.corner() == TransitionCorner::BottomLeft) d = 1.0f - d;
            const float gone = std::clamp(p * 2.0f - d, 0.0f, 1.0f);
            const float scale = 1.0f - gone;
            if (scale <= 0) continue;
            const float cx = (i + 0.5f) * tw, cy = (j + 0.5f) * th;
            const Rect r{cx - tw * scale / 2, cy - th * scale / 2, tw * scale, th * scale};
            renderer_.submitQuad(target_.texture(), r, i * tw / win.width, j * th / win.height,
                                 (i + 1) * tw / win.width, (j + 1) * th / win.height, {255, 255, 255, 255},
                                 BlendMode::Premultiplied);
        }
    }
    renderer_.flush();
}

void TransitionPainter::pageTurn(const Transition& t) {
    // Forward: the outgoing page curls away over the incoming one.
    // Backward: the incoming page uncurls over the outgoing one.
    const bool backward = t.backward();
    const Scene::Ptr& flat = backward ? t.outScene() : t.inScene();
    const Scene::Ptr& curled = backward ? t.inScene() : t.outScene();
    const float amount = backward ? 1.0f - t.progress() : t.progress();
    if (flat) renderer_.drawTree(*flat);
    if (!curled) return;
    renderer_.drawTreeInto(*curled, target_);

    const Size win = Director::getInstance().getWinSize();
    const float W = win.width, H = win.height;
    const float radius = W / 16.0f;
    const float tilt = kTiltDegrees * kPi / 180.0f;
    const float nx = std::cos(tilt), ny = -std::sin(tilt);  // the fold's normal, toward the lifted part
    const float foldStart = W;
    const float foldEnd = -(kPi * radius + H * std::sin(tilt)) / std::cos(tilt) - 1.0f;
    const float fold = foldStart + (foldEnd - foldStart) * amount;

    std::vector<Renderer::Vertex> vertices;
    vertices.reserve((kMeshCols + 1) * (kMeshRows + 1));
    for (int j = 0; j <= kMeshRows; ++j) {
        for (int i = 0; i <= kMeshCols; ++i) {
            const float u = static_cast<float>(i) / kMeshCols, v = static_cast<float>(j) / kMeshRows;
            float x = u * W, y = v * H, z = 0, shade = 1;
            const float s = (x - fold) * nx + y * ny;
            if (s > 0) {
                float back = s;  // how far the point moves back along the normal
                if (s < kPi * radius) {
                    const float a = s / radius;
                    back = s - radius * std::sin(a);
                    z = radius * (1.0f - std::cos(a));
                    shade = a < kPi / 2 ? 1.0f - 0.2f * (1.0f - std::cos(a)) : 0.8f;
                } else {
                    back = 2.0f * s - kPi * radius;
                    z = 2.0f * radius;
                    shade = 0.8f;
                }
                x -= back * nx;
                y -= back * ny;
            }
            const std::uint8_t c = toByte(shade);
            vertices.push_back({x, y, z, u, v, c, c, c, 255});
        }
    }
    std::vector<std::uint16_t> indices;
    indices.reserve(kMeshCols * kMeshRows * 6);
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            const auto a = static_cast<std::uint16_t>(j * (kMeshCols + 1) + i);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + kMeshCols + 1);
            const auto d = static_cast<std::uint16_t>(c + 1);
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    }

    const float eye = (H / 2) / std::tan(30.0f * kPi / 180.0f);
    renderer_.setProjection(Mat4::perspective(60.0f, W / H, 1.0f, eye + 4 * W) *
                            Mat4::translation(-W / 2, -H / 2, -eye));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth and stencil together: a plain fill.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_.submit(target_.texture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                     BlendMode::Premultiplied);
    renderer_.flush();
    glDisable(GL_DEPTH_TEST);
}

}  // namespace eng
