#include "engine/media/TransitionPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Transition.h"
#include "engine/media/FrameDrawer.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/RenderOptions.h"

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kTileRows = 12;
constexpr int kMeshCols = 32;
constexpr int kMeshRows = 24;
constexpr float kTiltDegrees = 15.0f;

std::uint8_t toByte(float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The vertex of mesh column i, row j.
std::size_t corner(int i, int j) { return static_cast<std::size_t>(j * (kMeshCols + 1) + i); }

bool liftedCell(const std::vector<bool>& lifted, int i, int j) {
    return lifted[corner(i, j)] || lifted[corner(i + 1, j)] || lifted[corner(i, j + 1)] ||
           lifted[corner(i + 1, j + 1)];
}

// Where a point of the mesh lands, in pixels of a viewport of `width` x `height`.
Vec2 landing(const Mat4& projection, int width, int height, float x, float y, float z) {
    const auto& m = projection.m;
    const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
    const float nx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
    const float ny = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
    return {(nx + 1) / 2 * width, (ny + 1) / 2 * height};
}

// The pixel bounds that `part` (shares of the cell) of cell (i, j) lands
// on. Each of the cell's two triangles maps the page affinely and the
// projection keeps straight lines, so the corners of the part and where
// the dividing diagonal crosses it bound it.
Rect partLanding(const std::vector<QuadBatch::Vertex>& vertices, const Mat4& projection, int width,
                 int height, int i, int j, Rect part) {
    const QuadBatch::Vertex &a = vertices[corner(i, j)], &b = vertices[corner(i + 1, j)];
    const QuadBatch::Vertex &c = vertices[corner(i, j + 1)], &d = vertices[corner(i + 1, j + 1)];
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const auto take = [&](float fu, float fv) {
        // Below the diagonal a-d lies the triangle a-b-d, above it a-d-c.
        const bool low = fu >= fv;
        const auto mix = [&](float QuadBatch::Vertex::*k) {
            return low ? a.*k + fu * (b.*k - a.*k) + fv * (d.*k - b.*k)
                       : a.*k + fu * (d.*k - c.*k) + fv * (c.*k - a.*k);
        };
        const Vec2 at = landing(projection, width, height, mix(&QuadBatch::Vertex::x),
                                mix(&QuadBatch::Vertex::y), mix(&QuadBatch::Vertex::z));
        x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
    };
    const float u0 = part.x, v0 = part.y, u1 = part.x + part.w, v1 = part.y + part.h;
    take(u0, v0), take(u1, v0), take(u0, v1), take(u1, v1);
    const float t0 = std::max(u0, v0), t1 = std::min(u1, v1);
    if (t0 <= t1) take(t0, t0), take(t1, t1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The bounds of the pixels a cell lands on, and `margin` more each way.
Rect cellLanding(const std::vector<Vec2>& at, int i, int j, float margin) {
    float x0 = at[corner(i, j)].x, y0 = at[corner(i, j)].y, x1 = x0, y1 = y0;
    for (const std::size_t k : {corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)}) {
        x0 = std::min(x0, at[k].x), y0 = std::min(y0, at[k].y);
        x1 = std::max(x1, at[k].x), y1 = std::max(y1, at[k].y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// Finds the first piece a tree draws, drawing nothing. When that is an
// opaque upright picture, the tree's offscreen picture is opaque wherever
// it lies: every blend mode after it keeps alpha at one.
class FirstPiece final : public Canvas {
public:
    // Design points; empty when the first piece is no such picture.
    Rect opaqueArea(const Node& root) {
        Transform parent;
        if (Node* p = root.getParent()) parent = p->nodeToWorldTransform();
        visit(root, parent);
        return area_;
    }

    void drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords, Color4B color,
                  BlendMode blend) override {
        if (found_ || color.a == 0 || quad.empty()) return;
        found_ = true;
        const bool opaque = (!texture || texture->isOpaque()) && color.a == 255 && blend == BlendMode::Normal;
        if (!opaque || transform.b != 0 || transform.c != 0) return;
        const Vec2 p = transform.apply({quad.x, quad.y}),
                   q = transform.apply({quad.x + quad.w, quad.y + quad.h});
        area_ = {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
    }
    void drawMesh(const Transform&, std::span<const MeshVertex>, std::span<const std::uint16_t>, Texture*,
                  Color4B) override {
        found_ = true;
    }

private:
    // In the renderer's order, until something is drawn.
    void visit(const Node& node, const Transform& parent) {
        if (!node.isVisible()) return;
        const Transform world = parent.concat(node.nodeToParentTransform());
        const auto kids = node.sortedChildren();
        auto it = kids.begin();
        for (; !found_ && it != kids.end() && (*it)->getLocalZOrder() < 0; ++it) visit(**it, world);
        if (!found_) node.draw(*this, world);
        for (; !found_ && it != kids.end(); ++it) visit(**it, world);
    }

    bool found_ = false;
    Rect area_;
};

// Rows [row, row + rows) and in them the columns [from, to): of the
// viewport's pixels, or of mesh cells.
struct Band {
    int row, rows, from, to;
    long area() const { return static_cast<long>(rows) * (to - from); }
};

// Joins neighbouring bands, the pair that adds the fewest pixels first,
// until `most` are left: each band sends the whole page out once more.
void joinBands(std::vector<Band>& bands, std::size_t most) {
    while (bands.size() > most) {
        std::size_t best = 0;
        long added = 0;
        Band joined{};
        for (std::size_t k = 0; k + 1 < bands.size(); ++k) {
            const Band& a = bands[k];
            const Band& b = bands[k + 1];
            const Band j{a.row, b.row + b.rows - a.row, std::min(a.from, b.from), std::max(a.to, b.to)};
            if (k == 0 || j.area() - a.area() - b.area() < added) {
                best = k, added = j.area() - a.area() - b.area(), joined = j;
            }
        }
        bands[best] = joined;
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

constexpr float kMargin = 2;  // pixels: rounding, and the neighbours a filtered sample reads

// What of the flat page the curled one hides, in the viewport's pixels.
// Cells that stay flat hide it where they hold the curled page's opaque
// area, unless lifted bits of the bare rest land over them: drawn first,
// those keep the flat cells out through the depth test.
struct Cover {
    bool solid = false;  // the opaque area is not empty
    // The opaque area less the margin where its edge lies inside the page.
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    std::vector<Rect> bare;  // where lifted bits of the bare rest land
};

// `opaque` is in design points, possibly empty.
Cover coverOf(const std::vector<QuadBatch::Vertex>& vertices, const std::vector<bool>& lifted,
              const Mat4& projection, Rect opaque, Size design, int width, int height) {
    Cover cover;
    const float sx = width / design.width, sy = height / design.height;
    const float cw = static_cast<float>(width) / kMeshCols, ch = static_cast<float>(height) / kMeshRows;
    const float inf = 4.0f * static_cast<float>(width + height);
    cover.x0 = opaque.x > 0 ? opaque.x * sx + kMargin : -inf;
    cover.x1 = opaque.x + opaque.w < design.width ? (opaque.x + opaque.w) * sx - kMargin : inf;
    cover.y0 = opaque.y > 0 ? opaque.y * sy + kMargin : -inf;
    cover.y1 = opaque.y + opaque.h < design.height ? (opaque.y + opaque.h) * sy - kMargin : inf;
    cover.solid = !opaque.empty() && cover.x0 < cover.x1 && cover.y0 < cover.y1;
    if (!cover.solid) return cover;
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            if (!liftedCell(lifted, i, j)) continue;
            // The cell's parts outside the opaque area, as shares of the cell.
            const float l = (cover.x0 - i * cw) / cw, r = (cover.x1 - i * cw) / cw;
            const float b = (cover.y0 - j * ch) / ch, t = (cover.y1 - j * ch) / ch;
            const float il = std::clamp(l, 0.0f, 1.0f), ir = std::clamp(r, 0.0f, 1.0f);
            const float ib = std::clamp(b, 0.0f, 1.0f), it = std::clamp(t, 0.0f, 1.0f);
            Rect parts[4];
            if (l > 0) parts[0] = {0, 0, il, 1};
            if (r < 1) parts[1] = {ir, 0, 1 - ir, 1};
            if (b > 0 && ir > il) parts[2] = {il, 0, ir - il, ib};
            if (t < 1 && ir > il) parts[3] = {il, it, ir - il, 1 - it};
            for (const Rect& part : parts) {
                if (part.empty()) continue;
                const Rect land = partLanding(vertices, projection, width, height, i, j, part);
                cover.bare.push_back(
                    {land.x - kMargin, land.y - kMargin, land.w + 2 * kMargin, land.h + 2 * kMargin});
            }
        }
    }
    return cover;
}

// Where the flat page can show under the curled one. Rows join in bands of
// about one reach; no pixel is in two bands.
std::vector<Band> showingBands(const Cover& cover, const std::vector<bool>& lifted, int width, int height) {
    constexpr int kSlack = 32;
    constexpr std::size_t kMostBands = 3;
    if (!cover.solid) return {{0, height, 0, width}};
    const float cw = static_cast<float>(width) / kMeshCols, ch = static_cast<float>(height) / kMeshRows;
    std::vector<std::pair<int, int>> liftedSpan(kMeshRows, {kMeshCols, -1});
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            if (liftedCell(lifted, i, j)) liftedSpan[j] = {std::min(liftedSpan[j].first, i), i};
        }
    }

    std::vector<Band> bands;
    int startFrom = 0, startTo = 0;
    for (int row = 0; row < height; ++row) {
        const float y = row + 0.5f;
        float from = width, to = 0;
        const auto add = [&](float a, float b) { from = std::min(from, a), to = std::max(to, b); };
        if (y < cover.y0 || y > cover.y1) add(0, width);
        if (cover.x0 > 0) add(0, cover.x0);
        if (cover.x1 < width) add(cover.x1, width);
        // Cells with a lifted corner leave the flat page bare where they started.
        const int j0 = std::max(0, static_cast<int>(std::floor((y - kMargin) / ch)));
        const int j1 = std::min(kMeshRows - 1, static_cast<int>(std::floor((y + kMargin) / ch)));
        for (int j = j0; j <= j1; ++j) {
            if (liftedSpan[j].second < 0) continue;
            add(liftedSpan[j].first * cw - kMargin, (liftedSpan[j].second + 1) * cw + kMargin);
        }
        for (const Rect& r : cover.bare) {
            if (r.y <= y && y <= r.y + r.h) add(r.x, r.x + r.w);
        }
        const int a = std::max(0, static_cast<int>(std::floor(from)));
        const int b = std::min(width, static_cast<int>(std::ceil(to)));
        if (b <= a) continue;
        Band* last = bands.empty() ? nullptr : &bands.back();
        if (last && last->row + last->rows == row && std::abs(a - startFrom) <= kSlack &&
            std::abs(b - startTo) <= kSlack) {
            ++last->rows;
            last->from = std::min(last->from, a), last->to = std::max(last->to, b);
        } else {
            bands.push_back({row, 1, a, b});
            startFrom = a, startTo = b;
        }
    }
    joinBands(bands, kMostBands);
    return bands;
}

// Mesh cells [i0, i1) x [j0, j1).
struct Block {
    int i0 = 0, j0 = 0, i1 = 0, j1 = 0;
    bool empty() const { return i1 <= i0 || j1 <= j0; }
    bool holds(int i, int j) const { return i0 <= i && i < i1 && j0 <= j && j < j1; }
};

// Cells whose pixels the curled page can draw straight into the window
// instead of through its picture and the mesh: flat cells inside the
// opaque area on which nothing lands that the depth test could rank
// either way (bits near the page) or that lets the flat page through (bare
// bits). The largest block of such cells, less its outer ring where it
// lies inside the page: the ring stays in the mesh and draws the same
// pixels again, so that whatever its edges hold is as before.
Block directBlock(const Cover& cover, const std::vector<QuadBatch::Vertex>& vertices,
                  const std::vector<bool>& lifted, const std::vector<Vec2>& at, int width, int height) {
    constexpr float kNear = 4;  // design points from the page: closer than this the depth test may tie
    const float cw = static_cast<float>(width) / kMeshCols, ch = static_cast<float>(height) / kMeshRows;
    if (!cover.solid || cw < 4 * kMargin || ch < 4 * kMargin) return {};
    std::vector<Rect> unsure = cover.bare;
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            if (!liftedCell(lifted, i, j)) continue;
            float z = vertices[corner(i, j)].z;
            for (const std::size_t k : {corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)}) {
                z = std::min(z, vertices[k].z);
            }
            if (z < kNear) unsure.push_back(cellLanding(at, i, j, kMargin));
        }
    }
    std::vector<bool> safe(static_cast<std::size_t>(kMeshCols * kMeshRows));
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            const Rect cell{i * cw, j * ch, cw, ch};
            bool ok = !liftedCell(lifted, i, j) && cell.x >= cover.x0 && cell.x + cell.w <= cover.x1 &&
                      cell.y >= cover.y0 && cell.y + cell.h <= cover.y1;
            for (const Rect& r : unsure) ok = ok && !r.intersects(cell);
            safe[static_cast<std::size_t>(j * kMeshCols + i)] = ok;
        }
    }
    Block best;
    long bestArea = 0;
    for (int j0 = 0; j0 < kMeshRows; ++j0) {
        std::vector<bool> column(kMeshCols, true);
        for (int j1 = j0; j1 < kMeshRows; ++j1) {
            int run = 0;
            for (int i = 0; i < kMeshCols; ++i) {
                column[static_cast<std::size_t>(i)] =
                    column[static_cast<std::size_t>(i)] && safe[static_cast<std::size_t>(j1 * kMeshCols + i)];
                run = column[static_cast<std::size_t>(i)] ? run + 1 : 0;
                const long area = static_cast<long>(run) * (j1 - j0 + 1);
                if (area > bestArea) bestArea = area, best = {i + 1 - run, j0, i + 1, j1 + 1};
            }
        }
    }
    if (best.empty()) return {};
    if (best.i0 > 0) ++best.i0;
    if (best.j0 > 0) ++best.j0;
    if (best.i1 < kMeshCols) --best.i1;
    if (best.j1 < kMeshRows) --best.j1;
    return best;
}

// Limits drawing to the pixels of mesh cells [i0, i1) x [j0, j1) with the
// margin, within a viewport at (left, bottom).
void scissorCells(QuadBatch& batch, int i0, int j0, int i1, int j1, int left, int bottom, int width,
                  int height) {
    const float cw = static_cast<float>(width) / kMeshCols, ch = static_cast<float>(height) / kMeshRows;
    const int x0 = std::max(0, static_cast<int>(std::floor(i0 * cw - kMargin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(j0 * ch - kMargin)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(i1 * cw + kMargin)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(j1 * ch + kMargin)));
    batch.setScissor({left + x0, bottom + y0, x1 - x0, y1 - y0});
}

// The parts of the curled page's picture that the mesh reads: its cells
// that land in the view, less `skipped`. In cells, a few bands.
std::vector<Band> sampledBands(const std::vector<Vec2>& at, const Block& skipped, int width, int height) {
    constexpr std::size_t kMostBands = 2;
    const Rect view{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<Band> bands;
    for (int j = 0; j < kMeshRows; ++j) {
        int from = kMeshCols, to = 0;
        for (int i = 0; i < kMeshCols; ++i) {
            if (skipped.holds(i, j) || !cellLanding(at, i, j, 0).intersects(view)) continue;
            from = std::min(from, i), to = i + 1;
        }
        if (to <= from) continue;
        Band* last = bands.empty() ? nullptr : &bands.back();
        if (last && last->row + last->rows == j && last->from == from && last->to == to) {
            ++last->rows;
        } else {
            bands.push_back({j, 1, from, to});
        }
    }
    joinBands(bands, kMostBands);
    return bands;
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
    if (shown) drawer_.drawTree(*shown);
    const Size win = drawer_.view().getWinSize();
    batch_.setProjection(drawer_.designProjection());
    batch_.queueRect(batch_.whiteTexture(), {0, 0, win.width, win.height}, 0, 0, 1, 1,
                     {0, 0, 0, toByte(darkness)});
    batch_.flush();
}

void TransitionPainter::tileFade(const Transition& t) {
    // The outgoing scene breaks into tiles that shrink away in a wave that
    // starts at the opposite corner and travels toward the given one.
    if (t.inScene()) drawer_.drawTree(*t.inScene());
    if (!t.outScene()) return;
    drawer_.drawTreeInto(*t.outScene(), target_);
    const Size win = drawer_.view().getWinSize();
    const int rows = kTileRows;
    const int cols = std::max(1, static_cast<int>(std::lround(rows * win.width / win.height)));
    const float tw = win.width / cols, th = win.height / rows;
    const float p = t.progress();
    // Offscreen scene pictures are premultiplied.
    batch_.setProjection(drawer_.designProjection());
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            float d = static_cast<float>(i + j) / static_cast<float>(std::max(1, cols + rows - 2));
            if (t.corner() == TransitionCorner::BottomLeft) d = 1.0f - d;
            const float gone = std::clamp(p * 2.0f - d, 0.0f, 1.0f);
            const float scale = 1.0f - gone;
            if (scale <= 0) continue;
            const float cx = (i + 0.5f) * tw, cy = (j + 0.5f) * th;
            const Rect r{cx - tw * scale / 2, cy - th * scale / 2, tw * scale, th * scale};
            batch_.queueRect(target_.texture(), r, i * tw / win.width, j * th / win.height,
                             (i + 1) * tw / win.width, (j + 1) * th / win.height, {255, 255, 255, 255},
                             BlendMode::Premultiplied);
        }
    }
    batch_.flush();
}

void TransitionPainter::pageTurn(const Transition& t) {
    // Forward: the outgoing page curls away over the incoming one.
    // Backward: the incoming page uncurls over the outgoing one.
    const bool backward = t.backward();
    const Scene::Ptr& flat = backward ? t.outScene() : t.inScene();
    const Scene::Ptr& curled = backward ? t.inScene() : t.outScene();
    const float amount = backward ? 1.0f - t.progress() : t.progress();
    if (!curled) {
        if (flat) drawer_.drawTree(*flat);
        return;
    }

    const Size win = drawer_.view().getWinSize();
    const float W = win.width, H = win.height;
    const float radius = W / 16.0f;
    const float tilt = kTiltDegrees * kPi / 180.0f;
    const float nx = std::cos(tilt), ny = -std::sin(tilt);  // the fold's normal, toward the lifted part
    const float foldStart = W;
    const float foldEnd = -(kPi * radius + H * std::sin(tilt)) / std::cos(tilt) - 1.0f;
    const float fold = foldStart + (foldEnd - foldStart) * amount;

    std::vector<QuadBatch::Vertex> vertices;
    vertices.reserve((kMeshCols + 1) * (kMeshRows + 1));
    std::vector<bool> lifted;
    lifted.reserve(vertices.capacity());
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
            lifted.push_back(s > 0);
        }
    }
    const float eye = (H / 2) / std::tan(30.0f * kPi / 180.0f);
    const Mat4 projection =
        Mat4::perspective(60.0f, W / H, 1.0f, eye + 4 * W) * Mat4::translation(-W / 2, -H / 2, -eye);

    // Software rasterising pays for every pixel of every pass, so the two
    // pages are drawn only where they can still show: the flat one outside
    // the unlifted cells of an opaque curled page (those hide it), the
    // curled one where the mesh samples it on screen.
    const Rect vp = drawer_.view().getViewport();
    const bool bands = options_.pageTurnBands;
    const int left = static_cast<int>(vp.x), bottom = static_cast<int>(vp.y);
    const int width = static_cast<int>(vp.w + 0.5f), height = static_cast<int>(vp.h + 0.5f);
    std::vector<Vec2> at;
    at.reserve(vertices.size());
    for (const auto& p : vertices) at.push_back(landing(projection, width, height, p.x, p.y, p.z));
    Block direct;
    if (flat && !bands) drawer_.drawTree(*flat);
    if (bands) {
        const Cover cover =
            coverOf(vertices, lifted, projection, FirstPiece().opaqueArea(*curled), win, width, height);
        if (flat) {
            for (const Band& band : showingBands(cover, lifted, width, height)) {
                batch_.setScissor({left + band.from, bottom + band.row, band.to - band.from, band.rows});
                drawer_.drawTree(*flat);
            }
        }
        direct = directBlock(cover, vertices, lifted, at, width, height);
        if (!direct.empty()) {
            // The margin reaches into the ring around the block, which draws those pixels again.
            scissorCells(batch_, direct.i0, direct.j0, direct.i1, direct.j1, left, bottom, width, height);
            drawer_.drawTree(*curled);
        }
    }
    const std::vector<Band> seen =
        bands ? sampledBands(at, direct, width, height) : std::vector<Band>{{0, kMeshRows, 0, kMeshCols}};
    for (const Band& band : seen) {
        // The target has the viewport's size. Bands may share a few pixels: each clears what it draws.
        scissorCells(batch_, band.from, band.row, band.to, band.row + band.rows, 0, 0, width, height);
        drawer_.drawTreeInto(*curled, target_);
    }
    batch_.clearScissor();

    std::vector<std::uint16_t> indices;
    indices.reserve(kMeshCols * kMeshRows * 6);
    for (int j = 0; j < kMeshRows; ++j) {
        for (int i = 0; i < kMeshCols; ++i) {
            if (direct.holds(i, j)) continue;
            const auto a = static_cast<std::uint16_t>(j * (kMeshCols + 1) + i);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + kMeshCols + 1);
            const auto d = static_cast<std::uint16_t>(c + 1);
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    }
    batch_.setProjection(projection);
    batch_.beginDepth();
    batch_.queue(target_.texture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                 BlendMode::Premultiplied);
    batch_.endDepth();
}

}  // namespace eng
