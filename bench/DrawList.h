#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"

// Every quad a node tree draws, in the renderer's order, so that another
// renderer can draw the same frame: the tree visited as eng::FrameDrawer does
// (children below zero, the node, the rest; hidden nodes and their children
// skipped) and each quad kept with its corners already in design points.
class DrawList : public eng::Canvas {
public:
    struct Quad {
        eng::Vec2 corners[4];   // bottom-left, bottom-right, top-right, top-left of the quad
        eng::Texture* texture;  // null: filled with the colour
        eng::TexCoords uv;
        eng::Color4B color;
        eng::BlendMode blend;
    };

    // Forgets what was recorded and records the frame of `root`.
    void record(eng::Node& root);

    const std::vector<Quad>& quads() const { return quads_; }
    // Meshes are counted only: the list keeps quads.
    int meshes() const { return meshes_; }
    // Distinct textures, the colour fill not counted.
    std::size_t textureCount() const;
    // Stretches of quads that eng::QuadBatch draws with one call today: one
    // texture, one blend mode, opaque or not.
    std::size_t runCount() const;

    void drawQuad(const eng::Transform& transform, eng::Rect quad, eng::Texture* texture, eng::TexCoords uv,
                  eng::Color4B color, eng::BlendMode blend) override;
    void drawMesh(const eng::Transform& transform, std::span<const eng::MeshVertex> vertices,
                  std::span<const std::uint16_t> indices, eng::Texture* texture, eng::Color4B color) override;

private:
    void visit(eng::Node& node, const eng::Transform& parent);

    std::vector<Quad> quads_;
    int meshes_ = 0;
};
