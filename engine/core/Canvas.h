#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"

namespace eng {

// How a quad's colour meets what is already drawn.
enum class BlendMode {
    Normal,         // straight alpha: source-alpha / one-minus-source-alpha
    Additive,       // source-alpha / one: light adds up
    Premultiplied,  // one / one-minus-source-alpha, for pictures of drawn scenes
};

// Texture coordinates of a quad: (u0, v0) at its bottom-left corner, (u1, v1)
// at its top-right; v runs down the image, as its rows are stored.
struct TexCoords {
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
};

// A corner of a model's triangle: z toward the viewer; (u, v) as in TexCoords,
// v running down the image.
struct MeshVertex {
    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
};

// What nodes draw onto: textured, tinted quads. The frame drawer implements it;
// batching and draw calls are its business, and a change of texture or blend
// mode starts a new batch.
class Canvas {
public:
    virtual ~Canvas() = default;
    // The rectangle `quad` of the space that `transform` maps to design
    // points. Without a texture the quad is filled with the colour. Colour is
    // straight (not premultiplied); nothing is drawn at alpha 0.
    virtual void drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords uv,
                          Color4B color, BlendMode blend = BlendMode::Normal) = 0;
    // Triangles (three indices each) with the depth test among themselves
    // only: the depth is cleared first, so the mesh neither hides behind nor
    // hides what was drawn before it, and what comes after draws over it.
    // x and y go through `transform`, z is scaled as the transform scales.
    // Without a texture the triangles are filled with the colour.
    virtual void drawMesh(const Transform& transform, std::span<const MeshVertex> vertices,
                          std::span<const std::uint16_t> indices, Texture* texture, Color4B color) = 0;
};

}  // namespace eng
