#pragma once
#include "engine/core/Canvas.h"
#include "engine/core/Mesh.h"
#include "engine/core/Node.h"

namespace eng {

// A 3D model node: one textured mesh, its origin at the node's position,
// drawn in depth at its place in the draw order. It has no content size of
// its own, so the anchor moves nothing. Without a mesh nothing is drawn.
class Sprite3D : public Node {
public:
    using Ptr = std::shared_ptr<Sprite3D>;

    static Ptr create(const Mesh::Ptr& mesh = nullptr);
    std::string typeName() const override { return "Sprite3D"; }

    void setMesh(const Mesh::Ptr& mesh) { mesh_ = mesh; }
    const Mesh::Ptr& getMesh() const { return mesh_; }
    // The mesh's texture; nothing to set without a mesh.
    void setTexture(const TexturePtr& texture);
    TexturePtr getTexture() const;

    void draw(Canvas& canvas, const Transform& world) const override;

private:
    Mesh::Ptr mesh_;
};

}  // namespace eng
