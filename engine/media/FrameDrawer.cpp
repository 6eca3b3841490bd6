/*
 * Walks a node tree and turns its quads and meshes into transformed vertices queued on the batch.
 * draw() sets the view, projection and frame number, then hands a transition to its painter or
 * visits the scene itself; the nodes call back into drawQuad() and drawMesh(). The drawing methods
 * rely on view_ from draw(), and intoWindow_ tells whether the window or a target is bound. A
 * large opaque quad bound for the window may be copied and later drawn from that copy by
 * drawStill().
 */
#include "engine/media/FrameDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transition.h"
#include "engine/media/GpuTextures.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/RenderOptions.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/StillPicture.h"
#include "engine/media/TransitionPainter.h"

namespace eng {

namespace {

QuadBatch::Box pixels(Rect r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w + 0.5f),
            static_cast<int>(r.h + 0.5f)};
}

constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

FrameDrawer::FrameDrawer(QuadBatch& batch, GpuTextures& textures, RenderOptions& options)
    : batch_(batch),
      textures_(textures),
      options_(options),
      still_(std::make_unique<StillPicture>()),
      transitions_(std::make_unique<TransitionPainter>(*this, batch, options)) {}

FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::forgetStill() { still_->forget(); }

void FrameDrawer::bindWindow() {
    batch_.bindFramebuffer(0);
    intoWindow_ = true;
    batch_.setViewport(pixels(view_->getViewport()));
}

void FrameDrawer::draw(Scene* scene, const View& view) {
    // The address stays stored after the frame, so view() is valid only while the caller's View
    // lives.
    view_ = &view;
    const Size win = view.getWinSize();
    designProjection_ = Mat4::ortho(0, win.width, 0, win.height, -1024, 1024);
    stillCopies_ = 0;
    ++frameNumber_;

    const Size frame = view.getFrameSize();
    batch_.beginFrame({0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)});
    bindWindow();

    if (auto* transition = dynamic_cast<Transition*>(scene)) {
        transitions_->draw(*transition);
    } else if (scene) {
        drawTree(*scene);
    }
    batch_.flush();
    lastStillCopies_ = stillCopies_;
}

void FrameDrawer::drawTree(Node& root) {
    batch_.setProjection(designProjection_);
    // The root may sit deep in a scene: starting from its parent's world transform puts it where
    // it would be if the whole scene were drawn.
    Transform parent;
    if (Node* p = root.getParent()) parent = p->nodeToWorldTransform();
    visit(root, parent);
    batch_.flush();
}

void FrameDrawer::drawTreeInto(Node& root, RenderTarget& target) {
    // Quads still queued belong to the window, so they go out before the target is bound.
    batch_.flush();
    const QuadBatch::Box vp = pixels(view_->getViewport());
    if (!target.ensure(batch_, vp.width, vp.height)) return;
    target.bind(batch_);
    // The kept picture is copied from the window, so quads going into a target must not use it.
    intoWindow_ = false;
    batch_.clear(0, 0, 0, 0);
    drawTree(root);
    bindWindow();
}

void FrameDrawer::visit(Node& node, const Transform& parent) {
    // Hiding a node hides its whole subtree, since the walk goes no deeper.
    if (!node.isVisible()) return;
    const Transform world = parent.concat(node.nodeToParentTransform());
    const auto kids = node.sortedChildren();
    auto it = kids.begin();
    // Relies on sortedChildren() being in ascending order: with children at -2, -1, 0 and 3, the
    // first two are drawn beneath the node, and the same iterator goes on with 0 and 3 above it.
    for (; it != kids.end() && (*it)->getLocalZOrder() < 0; ++it) visit(**it, world);
    node.draw(*this, world);
    for (; it != kids.end(); ++it) visit(**it, world);
}

void FrameDrawer::drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords uv,
                           Color4B color, BlendMode blend) {
    if (color.a == 0 || quad.empty()) return;
    if (!texture) {
        drawTextured(transform, quad, batch_.whiteTexture(), uv, color, blend);
        return;
    }
    const GpuTextures::Sampled sampled = textures_.forQuad(*texture, uv);
    // Blending a picture with no transparency at full opacity changes nothing;
    // a shared page is blended so it stays one run with its neighbours.
    const bool opaque =
        !sampled.packed && texture->isOpaque() && color.a == 255 && blend == BlendMode::Normal;
    // The kept copy's key holds no colour, so only an untinted quad may use it; full alpha and
    // normal blending are already part of opaque.
    const bool white = color.r == 255 && color.g == 255 && color.b == 255;
    if (options_.keptBackground && opaque && white && intoWindow_ &&
        drawStill(transform, quad, *texture, sampled.name, sampled.uv)) {
        return;
    }
    drawTextured(transform, quad, sampled.name, sampled.uv, color, blend, opaque);
}

// Returns true when the quad has been queued, from its texture or from the kept copy, and false
// when the caller still has to draw it.
bool FrameDrawer::drawStill(const Transform& world, Rect quad, const Texture& texture, unsigned name,
                            TexCoords uv) {
    // Only pictures that cover much of the window are worth a window-sized copy.
    const Size win = view_->getWinSize();
    // The determinant is the transform's area scale. With a 1152 x 864 design size, a 576 x 432
    // picture at scale 1 is exactly a quarter of the window and passes; one 575 wide is refused.
    const float area = std::abs(world.a * world.d - world.b * world.c) * quad.w * quad.h;
    if (area * 4 < win.width * win.height) return false;

    const QuadBatch::Box vp = pixels(view_->getViewport());
    const Size frame = view_->getFrameSize();
    const int fw = static_cast<int>(frame.width), fh = static_cast<int>(frame.height);
    const Vec2 p[4] = {world.apply({quad.x, quad.y}), world.apply({quad.x + quad.w, quad.y}),
                       world.apply({quad.x + quad.w, quad.y + quad.h}),
                       world.apply({quad.x, quad.y + quad.h})};
    const Mat4& projection = batch_.projection();
    StillPicture::Key key;
    key.image = texture.gpuHandle;
    key.texture = name;
    // The corners go in after the transform, so moving, scaling or turning the node changes the
    // key.
    for (int i = 0; i < 4; ++i) {
        key.corners[2 * i] = p[i].x;
        key.corners[2 * i + 1] = p[i].y;
    }
    key.uv = uv;
    key.projection = projection;
    key.window = {vp.x, vp.y, vp.width, vp.height, fw, fh};

    switch (still_->consider(key, frameNumber_)) {
        case StillPicture::Use::Draw: return false;
        case StillPicture::Use::Keep: {
            RenderTarget& target = still_->target();
            batch_.flush();
            // Cut short by a scissor, the window would not hold all of it.
            if (batch_.scissoring() || !target.ensure(batch_, fw, fh)) {
                still_->forget();
                return false;
            }
            // Drawn as ever, then taken from the window: exactly the pixels
            // the window shows, read back texel for pixel.
            drawTextured(world, quad, name, uv, {255, 255, 255, 255}, BlendMode::Normal, true);
            if (!batch_.copyFramebuffer(target.texture(), fw, fh)) {
                // Drawn all the same; later frames draw it too.
                ENG_LOGW("Renderer", "the window's pixels could not be copied: the background is drawn");
                still_->forget();
                // Later quads then skip drawStill() altogether. The result stays true because this
                // quad is already queued and the caller would draw it a second time.
                options_.keptBackground = false;
                return true;
            }
            ++stillCopies_;
            return true;
        }
        case StillPicture::Use::Copy: break;
    }
    // The same corners, each reading the kept pixel under it.
    QuadBatch::Vertex v[4];
    // Each corner goes through the projection and the divide by w to the -1..1 range, then to
    // window pixels, then to a 0..1 texture position. With a frame 1200 wide and a viewport 1152
    // wide at x = 24, -1 gives 24 / 1200 = 0.02 and 1 gives 1176 / 1200 = 0.98.
    for (int i = 0; i < 4; ++i) {
        const auto& m = projection.m;
        const float cx = m[0] * p[i].x + m[4] * p[i].y + m[12];
        const float cy = m[1] * p[i].x + m[5] * p[i].y + m[13];
        const float cw = m[3] * p[i].x + m[7] * p[i].y + m[15];
        const float wx = vp.x + (cx / cw + 1) * 0.5f * vp.width, wy = vp.y + (cy / cw + 1) * 0.5f * vp.height;
        v[i] = {p[i].x, p[i].y, 0, wx / fw, wy / fh, 255, 255, 255, 255};
    }
    // Only the area within the quad's corners is read, so whatever else the window held when it
    // was copied does not show.
    batch_.queue(still_->target().texture(), v, 4, kQuad, 6, BlendMode::Normal, true);
    ++stillCopies_;
    return true;
}

void FrameDrawer::drawMesh(const Transform& transform, std::span<const MeshVertex> vertices,
                           std::span<const std::uint16_t> indices, Texture* texture, Color4B color) {
    if (color.a == 0 || indices.size() < 3 || vertices.size() > QuadBatch::kMaxVertices) return;
    // One or two leftover indices are dropped: 8 indices draw as 6. The check below covers just
    // those used, and a single index past the vertices drops the whole mesh.
    const std::size_t whole = indices.size() - indices.size() % 3;
    if (std::any_of(indices.begin(), indices.begin() + whole,
                    [&](std::uint16_t i) { return i >= vertices.size(); })) {
        return;
    }
    // Depth grows with the transform's scale, so a scaled model keeps its shape.
    const float depthScale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    std::vector<QuadBatch::Vertex> out;
    out.reserve(vertices.size());
    for (const MeshVertex& m : vertices) {
        const Vec2 p = transform.apply({m.x, m.y});
        // Depth takes the geometric mean of the two axis scales: a scale of 2 by 8 gives sqrt(16)
        // = 4.
        out.push_back({p.x, p.y, m.z * depthScale, m.u, m.v, color.r, color.g, color.b, color.a});
    }
    batch_.beginDepth();
    // The mesh's own u and v are passed on unchanged, so it does not use forQuad(), which returns
    // a uv to go with the name.
    batch_.queue(texture ? textures_.own(*texture) : batch_.whiteTexture(), out.data(), out.size(),
                 indices.data(), whole, BlendMode::Normal);
    batch_.endDepth();
}

void FrameDrawer::drawTextured(const Transform& world, Rect quad, unsigned texture, TexCoords uv,
                               Color4B color, BlendMode blend, bool opaque) {
    if (color.a == 0 || quad.empty()) return;
    const auto [u0, v0, u1, v1] = uv;
    const Vec2 p[4] = {world.apply({quad.x, quad.y}), world.apply({quad.x + quad.w, quad.y}),
                       world.apply({quad.x + quad.w, quad.y + quad.h}),
                       world.apply({quad.x, quad.y + quad.h})};
    const QuadBatch::Vertex v[4] = {{p[0].x, p[0].y, 0, u0, v0, color.r, color.g, color.b, color.a},
                                    {p[1].x, p[1].y, 0, u1, v0, color.r, color.g, color.b, color.a},
                                    {p[2].x, p[2].y, 0, u1, v1, color.r, color.g, color.b, color.a},
                                    {p[3].x, p[3].y, 0, u0, v1, color.r, color.g, color.b, color.a}};
    batch_.queue(texture, v, 4, kQuad, 6, blend, opaque);
}

}  // namespace eng
