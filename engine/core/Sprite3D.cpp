/*
 * Draws a mesh as a node, handing its vertices, indices and texture to the canvas.
 */
#include "engine/core/Sprite3D.h"

namespace eng {

Sprite3D::Ptr Sprite3D::create(const Mesh::Ptr& mesh) {
    auto node = Node::create<Sprite3D>();
    node->setMesh(mesh);
    return node;
}

void Sprite3D::setTexture(const TexturePtr& texture) {
    // The texture is stored in the mesh, so other nodes that share the mesh show it too.
    if (mesh_) mesh_->setTexture(texture);
}

TexturePtr Sprite3D::getTexture() const { return mesh_ ? mesh_->getTexture() : nullptr; }

void Sprite3D::draw(Canvas& canvas, const Transform& world) const {
    if (!mesh_ || mesh_->indices().empty()) return;
    canvas.drawMesh(world, mesh_->vertices(), mesh_->indices(), mesh_->getTexture().get(),
                    getDisplayedColor4());
}

}  // namespace eng
