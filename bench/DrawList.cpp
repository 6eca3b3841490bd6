/*
 * Flattens a node tree into a list of quads by posing as the canvas that the nodes draw on.
 * record() empties the list and starts visit(), whose draw() calls come back into drawQuad() and
 * drawMesh(); the two counts are worked out from the list on demand. Textures are kept as bare
 * pointers, so a list must not outlive the textures of its tree.
 */
#include "DrawList.h"

#include <set>

void DrawList::record(eng::Node& root) {
    quads_.clear();
    meshes_ = 0;
    eng::Transform parent;
    // visit() multiplies in the root's own transform, so the walk has to start from its parent's.
    if (eng::Node* p = root.getParent()) parent = p->nodeToWorldTransform();
    visit(root, parent);
}

void DrawList::visit(eng::Node& node, const eng::Transform& parent) {
    if (!node.isVisible()) return;
    const eng::Transform world = parent.concat(node.nodeToParentTransform());
    const auto kids = node.sortedChildren();
    auto it = kids.begin();
    // The second loop goes on from the same iterator, so each child is visited once.
    for (; it != kids.end() && (*it)->getLocalZOrder() < 0; ++it) visit(**it, world);
    node.draw(*this, world);
    for (; it != kids.end(); ++it) visit(**it, world);
}

void DrawList::drawQuad(const eng::Transform& transform, eng::Rect quad, eng::Texture* texture,
                        eng::TexCoords uv, eng::Color4B color, eng::BlendMode blend) {
    // Quads dropped here neither count nor split a run.
    if (color.a == 0 || quad.empty()) return;
    quads_.push_back(
        {{transform.apply({quad.x, quad.y}), transform.apply({quad.x + quad.w, quad.y}),
          transform.apply({quad.x + quad.w, quad.y + quad.h}), transform.apply({quad.x, quad.y + quad.h})},
         texture,
         uv,
         color,
         blend});
}

void DrawList::drawMesh(const eng::Transform&, std::span<const eng::MeshVertex>,
                        std::span<const std::uint16_t>, eng::Texture*, eng::Color4B) {
    ++meshes_;
}

std::size_t DrawList::textureCount() const {
    std::set<const eng::Texture*> seen;
    for (const Quad& q : quads_) {
        if (q.texture) seen.insert(q.texture);
    }
    return seen.size();
}

std::size_t DrawList::runCount() const {
    std::size_t runs = 0;
    const Quad* last = nullptr;
    bool lastOpaque = false;
    for (const Quad& q : quads_) {
        const bool opaque =
            q.texture && q.texture->isOpaque() && q.color.a == 255 && q.blend == eng::BlendMode::Normal;
        // An opaque quad, one of the same texture at alpha 200 and a third at 255 make three runs,
        // as opacity flips twice.
        if (!last || last->texture != q.texture || last->blend != q.blend || lastOpaque != opaque) ++runs;
        last = &q;
        lastOpaque = opaque;
    }
    return runs;
}
