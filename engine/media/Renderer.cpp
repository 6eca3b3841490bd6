#include "engine/media/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Transition.h"
#include "engine/media/ImagePrefetcher.h"
#include "engine/media/StillPicture.h"
#include "engine/media/TextureAtlas.h"
#include "engine/media/TransitionPainter.h"

namespace eng {

// What the renderer attaches to a texture.
struct GpuTexture {
    GLuint name = 0;
    unsigned generation = 0;
    // Set when the image lives in a shared atlas page: its cell there.
    TextureAtlas::Placement placed;
    bool packed() const { return placed.cell != nullptr; }
};

namespace {

// GPU copies are tied to the context that made them; a new renderer (a new
// context) uploads again.
unsigned g_generation = 0;

bool withinImage(const TexCoords& uv) {
    constexpr float e = 1e-5f;
    const auto in = [](float f) { return f >= -e && f <= 1 + e; };
    return in(uv.u0) && in(uv.v0) && in(uv.u1) && in(uv.v1);
}

constexpr int kAtlasPageSize = 2048;

constexpr const char* kVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Put before each fragment shader.
constexpr const char* kFragmentHead = R"(
// Shared pages are large: where the GPU offers it, coordinates keep their
// sub-texel part at the far side of a page too.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
)";

constexpr const char* kFragmentShader = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// For pieces in plain white: the same picture without the colour to carry
// and multiply, which the software rasteriser pays for on every pixel.
constexpr const char* kPlainVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kPlainFragmentShader = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

GLuint compile(GLenum kind, const char* source, const char* head = "") {
    GLuint shader = glCreateShader(kind);
    const char* parts[2] = {head, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ENG_LOGE("Renderer", "shader: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

constexpr std::size_t kUploadsPerFrame = 4;
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    transitions_.reset();
    atlas_.reset();
    still_.reset();
    if (!SDL_GL_GetCurrentContext()) return;
    for (const Program& p : programs_) {
        if (p.id) glDeleteProgram(p.id);
    }
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (white_) glDeleteTextures(1, &white_);
}

bool Renderer::link(Program& program, const char* vertex, const char* fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, kFragmentHead);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glBindAttribLocation(program.id, 0, "a_position");
    glBindAttribLocation(program.id, 1, "a_texCoord");
    glBindAttribLocation(program.id, 2, "a_color");
    glLinkProgram(program.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        ENG_LOGE("Renderer", "shader program did not link");
        return false;
    }
    program.mvp = glGetUniformLocation(program.id, "u_mvp");
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    return true;
}

bool Renderer::init() {
    if (!link(programs_[0], kVertexShader, kFragmentShader) ||
        !link(programs_[1], kPlainVertexShader, kPlainFragmentShader)) {
        return false;
    }
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ++g_generation;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    atlas_ =
        std::make_unique<TextureAtlas>(largest > 0 ? std::min<int>(largest, kAtlasPageSize) : kAtlasPageSize);
    still_ = std::make_unique<StillPicture>();
    transitions_ = std::make_unique<TransitionPainter>(*this);
    return true;
}

std::size_t Renderer::atlasPages() const { return atlas_ ? atlas_->pageCount() : 0; }

unsigned Renderer::textureName(Texture& texture) { return upload(texture, true).name; }

const GpuTexture& Renderer::upload(Texture& texture, bool packable) {
    if (auto* gpu = static_cast<GpuTexture*>(texture.gpuHandle.get());
        gpu && gpu->generation == g_generation) {
        return *gpu;
    }
    auto* gpu = new GpuTexture{0, g_generation, {}};
    const std::vector<std::uint8_t>& pixels = texture.pixels();
    const bool sized = texture.width() > 0 && texture.height() > 0 &&
                       pixels.size() >= static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    // Only images from files share pages: pictures made at run time (text,
    // drawn scenes) come and go too often.
    if (sized && packable && packing_ && atlas_ && !texture.key().empty()) {
        if (auto placed = atlas_->add(texture.width(), texture.height(), pixels.data())) {
            gpu->placed = std::move(*placed);
            gpu->name = gpu->placed.name;
        }
    }
    if (!gpu->packed()) {
        glGenTextures(1, &gpu->name);
        glBindTexture(GL_TEXTURE_2D, gpu->name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (sized) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels.data());
        }
    }
    // The driver holds its own copy now; a file's pixels can be decoded again.
    texture.releasePixels();
    texture.gpuHandle = std::shared_ptr<void>(gpu, [](void* p) {
        auto* t = static_cast<GpuTexture*>(p);
        if (!t->packed() && t->generation == g_generation && SDL_GL_GetCurrentContext()) {
            glDeleteTextures(1, &t->name);
        }
        delete t;
    });
    return *gpu;
}

const GpuTexture& Renderer::ownTexture(Texture& texture) {
    const GpuTexture& gpu = upload(texture, false);
    if (!gpu.packed()) return gpu;
    // Wrapped past its edges or drawn as a model: out of the shared page,
    // into a texture of its own that clamps at its own border.
    texture.gpuHandle.reset();
    return upload(texture, false);
}

void Renderer::setProjection(const Mat4& mvp) {
    flush();
    projection_ = mvp;
    for (Program& p : programs_) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m.data());
    }
}

void Renderer::bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    intoWindow_ = true;
    const Rect vp = Director::getInstance().getView().getViewport();
    glViewport(static_cast<GLint>(vp.x), static_cast<GLint>(vp.y), static_cast<GLsizei>(vp.w + 0.5f),
               static_cast<GLsizei>(vp.h + 0.5f));
}

void Renderer::drawFrame() {
    Director& director = Director::getInstance();
    const Size win = director.getWinSize();
    designProjection_ = Mat4::ortho(0, win.width, 0, win.height, -1024, 1024);
    drawCalls_ = 0;
    stillCopies_ = 0;
    ++frameNumber_;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Size frame = director.getView().getFrameSize();
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    // Colour only: the painters that use depth clear it themselves.
    glClear(GL_COLOR_BUFFER_BIT);
    bindWindow();
    glEnable(GL_BLEND);

    Scene::Ptr running = director.getRunningScene();
    if (auto* transition = dynamic_cast<Transition*>(running.get())) {
        transitions_->draw(*transition);
    } else if (running) {
        drawTree(*running);
    }
    flush();
    lastDrawCalls_ = drawCalls_;
    lastStillCopies_ = stillCopies_;
    // Images decoded ahead go to the GPU a few a frame, after the frame's own
    // drawing, so the frame that first shows them only draws. A transition's
    // frames draw two scenes and have no time to spare: they wait.
    if (director.isInTransition()) return;
    for (const TexturePtr& texture : ImagePrefetcher::shared().takeDecoded(kUploadsPerFrame))
        textureName(*texture);
}

void Renderer::drawTree(Node& root) {
    setProjection(designProjection_);
    Transform parent;
    if (Node* p = root.getParent()) parent = p->nodeToWorldTransform();
    visit(root, parent);
    flush();
}

void Renderer::drawTreeInto(Node& root, RenderTarget& target) {
    flush();
    const Rect vp = Director::getInstance().getView().getViewport();
    if (!target.ensure(static_cast<int>(vp.w + 0.5f), static_cast<int>(vp.h + 0.5f))) return;
    target.bind();
    intoWindow_ = false;
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawTree(root);
    bindWindow();
}

void Renderer::visit(Node& node, const Transform& parent) {
    if (!node.isVisible()) return;
    const Transform world = parent.concat(node.nodeToParentTransform());
    const auto kids = node.sortedChildren();
    auto it = kids.begin();
    for (; it != kids.end() && (*it)->getLocalZOrder() < 0; ++it) visit(**it, world);
    node.draw(*this, world);
    for (; it != kids.end(); ++it) visit(**it, world);
}

void Renderer::drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords uv, Color4B color,
                        BlendMode blend) {
    if (color.a == 0 || quad.empty()) return;
    if (!texture) {
        drawTextured(transform, quad, white_, uv, color, blend);
        return;
    }
    const GpuTexture* gpu = &upload(*texture, true);
    if (gpu->packed() && !withinImage(uv)) gpu = &ownTexture(*texture);
    if (gpu->packed()) {
        // The image's own coordinates, moved into its cell of the page.
        const TextureAtlas::Placement& c = gpu->placed;
        uv = {c.u + uv.u0 * c.width, c.v + uv.v0 * c.height, c.u + uv.u1 * c.width, c.v + uv.v1 * c.height};
    }
    // Blending a picture with no transparency at full opacity changes nothing;
    // a shared page is blended so it stays one run with its neighbours.
    const bool opaque = !gpu->packed() && texture->isOpaque() && color.a == 255 && blend == BlendMode::Normal;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255;
    if (opaque && white && intoWindow_ && drawStill(transform, quad, *texture, gpu->name, uv)) return;
    drawTextured(transform, quad, gpu->name, uv, color, blend, opaque);
}

bool Renderer::drawStill(const Transform& world, Rect quad, const Texture& texture, unsigned name,
                         TexCoords uv) {
    // Only pictures that cover much of the window are worth a window-sized copy.
    const Size win = Director::getInstance().getWinSize();
    const float area = std::abs(world.a * world.d - world.b * world.c) * quad.w * quad.h;
    if (area * 4 < win.width * win.height) return false;

    const Rect view = Director::getInstance().getView().getViewport();
    const Size frame = Director::getInstance().getView().getFrameSize();
    const int vx = static_cast<int>(view.x), vy = static_cast<int>(view.y);
    const int vw = static_cast<int>(view.w + 0.5f), vh = static_cast<int>(view.h + 0.5f);
    const int fw = static_cast<int>(frame.width), fh = static_cast<int>(frame.height);
    const Vec2 p[4] = {world.apply({quad.x, quad.y}), world.apply({quad.x + quad.w, quad.y}),
                       world.apply({quad.x + quad.w, quad.y + quad.h}),
                       world.apply({quad.x, quad.y + quad.h})};
    StillPicture::Key key;
    key.image = texture.gpuHandle;
    key.texture = name;
    for (int i = 0; i < 4; ++i) {
        key.corners[2 * i] = p[i].x;
        key.corners[2 * i + 1] = p[i].y;
    }
    key.uv = uv;
    key.projection = projection_;
    key.window = {vx, vy, vw, vh, fw, fh};

    switch (still_->consider(key, frameNumber_)) {
        case StillPicture::Use::Draw: return false;
        case StillPicture::Use::Keep: {
            RenderTarget& target = still_->target();
            flush();
            // Cut short by a scissor, the window would not hold all of it.
            if (glIsEnabled(GL_SCISSOR_TEST) || !target.ensure(fw, fh)) {
                still_->forget();
                return false;
            }
            // Drawn as ever, then taken from the window: exactly the pixels
            // the window shows, read back texel for pixel.
            drawTextured(world, quad, name, uv, {255, 255, 255, 255}, BlendMode::Normal, true);
            flush();
            glBindTexture(GL_TEXTURE_2D, target.texture());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, fw, fh);
            ++stillCopies_;
            return true;
        }
        case StillPicture::Use::Copy: break;
    }
    // The same corners, each reading the kept pixel under it.
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const auto& m = projection_.m;
        const float cx = m[0] * p[i].x + m[4] * p[i].y + m[12];
        const float cy = m[1] * p[i].x + m[5] * p[i].y + m[13];
        const float cw = m[3] * p[i].x + m[7] * p[i].y + m[15];
        const float wx = vx + (cx / cw + 1) * 0.5f * vw, wy = vy + (cy / cw + 1) * 0.5f * vh;
        v[i] = {p[i].x, p[i].y, 0, wx / fw, wy / fh, 255, 255, 255, 255};
    }
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    queue(still_->target().texture(), v, 4, kQuad, 6, BlendMode::Normal, true);
    ++stillCopies_;
    return true;
}

void Renderer::drawMesh(const Transform& transform, std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices, Texture* texture, Color4B color) {
    if (color.a == 0 || indices.size() < 3 || vertices.size() > kMaxBatchVertices) return;
    const std::size_t whole = indices.size() - indices.size() % 3;
    if (std::any_of(indices.begin(), indices.begin() + whole,
                    [&](std::uint16_t i) { return i >= vertices.size(); })) {
        return;
    }
    // Depth grows with the transform's scale, so a scaled model keeps its shape.
    const float depthScale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    std::vector<Vertex> out;
    out.reserve(vertices.size());
    for (const MeshVertex& m : vertices) {
        const Vec2 p = transform.apply({m.x, m.y});
        out.push_back({p.x, p.y, m.z * depthScale, m.u, m.v, color.r, color.g, color.b, color.a});
    }
    flush();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Depth and stencil together: a plain fill; depth alone keeps the stencil bits pixel by pixel.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    submit(texture ? ownTexture(*texture).name : white_, out.data(), out.size(), indices.data(), whole);
    flush();
    glDisable(GL_DEPTH_TEST);
}

void Renderer::drawTextured(const Transform& world, Rect quad, unsigned texture, TexCoords uv, Color4B color,
                            BlendMode blend, bool opaque) {
    if (color.a == 0 || quad.empty()) return;
    const auto [u0, v0, u1, v1] = uv;
    const Vec2 p[4] = {world.apply({quad.x, quad.y}), world.apply({quad.x + quad.w, quad.y}),
                       world.apply({quad.x + quad.w, quad.y + quad.h}),
                       world.apply({quad.x, quad.y + quad.h})};
    const Vertex v[4] = {{p[0].x, p[0].y, 0, u0, v0, color.r, color.g, color.b, color.a},
                         {p[1].x, p[1].y, 0, u1, v0, color.r, color.g, color.b, color.a},
                         {p[2].x, p[2].y, 0, u1, v1, color.r, color.g, color.b, color.a},
                         {p[3].x, p[3].y, 0, u0, v1, color.r, color.g, color.b, color.a}};
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    queue(texture, v, 4, kQuad, 6, blend, opaque);
}

void Renderer::submitQuad(unsigned texture, Rect rect, float u0, float v0, float u1, float v1, Color4B color,
                          BlendMode blend) {
    drawTextured(Transform{}, rect, texture, {u0, v0, u1, v1}, color, blend);
}

void Renderer::submit(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
                      const std::uint16_t* indices, std::size_t indexCount, BlendMode blend) {
    queue(texture, vertices, vertexCount, indices, indexCount, blend, false);
}

void Renderer::queue(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
                     const std::uint16_t* indices, std::size_t indexCount, BlendMode blend, bool opaque) {
    if (vertices_.size() + vertexCount > kMaxBatchVertices) flush();
    const bool plain = std::all_of(vertices, vertices + vertexCount, [](const Vertex& v) {
        return v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255;
    });
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend ||
        runs_.back().opaque != opaque || runs_.back().plain != plain) {
        runs_.push_back({texture, blend, opaque, plain, indices_.size(), 0});
    }
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
    runs_.back().count += indexCount;
}

void Renderer::applyBlend(BlendMode blend, bool opaque) {
    if (opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha accumulates as coverage, so a scene drawn offscreen comes out
    // premultiplied; additive light adds colour and no coverage.
    switch (blend) {
        case BlendMode::Normal:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void Renderer::flush() {
    if (runs_.empty() || indices_.empty()) {
        runs_.clear();
        vertices_.clear();
        indices_.clear();
        return;
    }
    // One upload and one set-up for everything queued; the runs differ only
    // in texture and blending.
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    const Run* last = nullptr;
    for (const Run& run : runs_) {
        if (run.count == 0) continue;
        if (!last || last->blend != run.blend || last->opaque != run.opaque)
            applyBlend(run.blend, run.opaque);
        if (!last || last->plain != run.plain) glUseProgram(programs_[run.plain ? 1 : 0].id);
        if (!last || last->texture != run.texture) glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(run.first * sizeof(std::uint16_t)));
        ++drawCalls_;
        last = &run;
    }
    glEnable(GL_BLEND);
    runs_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
