/*
 * Gathers textured triangles and draws them in few GL calls. queue() appends to shared vertex and
 * index arrays and groups neighbouring pieces of equal state into runs; flush() uploads the arrays
 * once and draws the runs in order. Methods that change the target, viewport, scissor, depth test
 * or projection flush first, so waiting pieces are drawn under the state they were queued for.
 * init() has to succeed, with the GL context current, before anything is drawn.
 */
#include "engine/media/QuadBatch.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/media/RenderOptions.h"

namespace eng {

namespace {

// link() finds the attributes and u_mvp by these names, so a rename has to be made there and in
// the plain shader too.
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

// u_texture, v_texCoord and the float precision come from kFragmentHead, which is compiled in
// front of this text.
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

// GL joins head and source into one shader text. On failure the log is reported, cut to the
// buffer's size, and 0 is returned with the shader already deleted.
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

void copyWithGl(int width, int height) { glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height); }

}  // namespace

QuadBatch::QuadBatch(const RenderOptions& options) : options_(options), copyCall_(copyWithGl) {}

QuadBatch::~QuadBatch() {
    // Without a current context there is nothing the delete calls could act on.
    if (!SDL_GL_GetCurrentContext()) return;
    for (const Program& p : programs_) {
        if (p.id) glDeleteProgram(p.id);
    }
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (white_) glDeleteTextures(1, &white_);
}

bool QuadBatch::link(Program& program, const char* vertex, const char* fragment) {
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
    // Locations take effect only at linking, so they are bound first. Both programs share the same
    // slots, which lets flush() describe the vertex layout once for all runs. The plain program
    // has no a_color; GL accepts the unused binding.
    glBindAttribLocation(program.id, 0, "a_position");
    glBindAttribLocation(program.id, 1, "a_texCoord");
    glBindAttribLocation(program.id, 2, "a_color");
    glLinkProgram(program.id);
    // The shaders are only marked for deletion and live on while attached to the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        // program.id stays set, so the destructor still deletes the program.
        ENG_LOGE("Renderer", "shader program did not link");
        return false;
    }
    program.mvp = glGetUniformLocation(program.id, "u_mvp");
    glUseProgram(program.id);
    // Sampler uniforms are set on the program in use; unit 0 matches the GL_TEXTURE0 that flush()
    // activates.
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    return true;
}

bool QuadBatch::init() {
    // The order matters: flush() picks index 1 for plain runs and 0 for coloured ones.
    if (!link(programs_[0], kVertexShader, kFragmentShader) ||
        !link(programs_[1], kPlainVertexShader, kPlainFragmentShader)) {
        return false;
    }
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);

    // A single opaque white texel: multiplied by the vertex colour, it gives that colour
    // unchanged.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void QuadBatch::beginFrame(Box frame) {
    // Leftovers are drawn before the counter is reset, so they do not count towards the new frame.
    flush();
    drawCalls_ = 0;
    bindFramebuffer(0);
    setViewport(frame);
    // glClear respects the scissor box, so a box left from earlier would keep the clear below from
    // covering the frame.
    clearScissor();
    glDisable(GL_DEPTH_TEST);
    // Colour only: the painters that use depth clear it themselves.
    clear(0, 0, 0, 1);
    glEnable(GL_BLEND);
}

void QuadBatch::bindFramebuffer(unsigned framebuffer) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    framebuffer_ = framebuffer;
}

void QuadBatch::setViewport(Box viewport) {
    flush();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    viewport_ = viewport;
}

void QuadBatch::clear(float r, float g, float b, float a) {
    flush();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadBatch::setScissor(Box box) {
    flush();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    scissoring_ = true;
}

void QuadBatch::clearScissor() {
    flush();
    glDisable(GL_SCISSOR_TEST);
    scissoring_ = false;
}

void QuadBatch::beginDepth() {
    flush();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth writes must be on before the clear, as glClear leaves the depth buffer untouched while
    // they are masked.
    glDepthMask(GL_TRUE);
    // Depth and stencil together: a plain fill; depth alone keeps the stencil bits pixel by pixel.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::endDepth() {
    flush();
    glDisable(GL_DEPTH_TEST);
}

void QuadBatch::setProjection(const Mat4& mvp) {
    flush();
    projection_ = mvp;
    // Uniforms belong to a program, so both get the matrix; otherwise plain and coloured runs
    // would land in different places.
    for (Program& p : programs_) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m.data());
    }
}

// Copies the lower left width by height pixels of the bound framebuffer. The default copy call
// does not allocate, so the texture needs storage of at least that size beforehand. Flushing first
// gets the queued pieces into the picture.
bool QuadBatch::copyFramebuffer(unsigned texture, int width, int height) {
    flush();
    // Only this copy's error counts.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // Filters are stored in the texture, so it stays on GL_NEAREST after the copy.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    copyCall_(width, height);
    return glGetError() == GL_NO_ERROR;
}

// Null restores the default copy, so copyCall_ can be called without a check.
void QuadBatch::setCopyCall(CopyCall call) { copyCall_ = call ? call : copyWithGl; }

void QuadBatch::queueRect(unsigned texture, Rect rect, float u0, float v0, float u1, float v1, Color4B color,
                          BlendMode blend) {
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
    const Vertex v[4] = {{x0, y0, 0, u0, v0, color.r, color.g, color.b, color.a},
                         {x1, y0, 0, u1, v0, color.r, color.g, color.b, color.a},
                         {x1, y1, 0, u1, v1, color.r, color.g, color.b, color.a},
                         {x0, y1, 0, u0, v1, color.r, color.g, color.b, color.a}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    queue(texture, v, 4, kQuad, 6, blend);
}

void QuadBatch::queue(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
                      const std::uint16_t* indices, std::size_t indexCount, BlendMode blend, bool opaque) {
    // Indices are 16-bit and count from the start of the shared array, so it is emptied before it
    // would pass kMaxVertices.
    if (vertices_.size() + vertexCount > kMaxVertices) flush();
    opaque = opaque && options_.unblendedOpaque;
    // One vertex that is not fully white and opaque sends the whole piece to the coloured program.
    const bool plain =
        options_.plainWhiteProgram && std::all_of(vertices, vertices + vertexCount, [](const Vertex& v) {
            return v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255;
        });
    // Only the last run is compared, since joining an earlier one would change the drawing order.
    // Textures A, A, B, A make three runs.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend ||
        runs_.back().opaque != opaque || runs_.back().plain != plain) {
        runs_.push_back({texture, blend, opaque, plain, indices_.size(), 0});
    }
    // Taken before the insert. A second quad has base 4, so its indices 0, 1, 2, 0, 2, 3 become 4,
    // 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
    runs_.back().count += indexCount;
}

void QuadBatch::applyBlend(BlendMode blend, bool opaque) {
    if (opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha accumulates as coverage, so a scene drawn offscreen comes out
    // premultiplied; additive light adds colour and no coverage.
    switch (blend) {
        case BlendMode::Normal:
            // Alpha has its own factors: half coverage over half gives 0.5 + 0.5 * 0.5 = 0.75.
            // Using GL_SRC_ALPHA there too would give only 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        // The colour already contains its alpha, so multiplying by it again would darken soft
        // edges.
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void QuadBatch::flush() {
    // The state setters call this freely, so an empty batch returns without touching GL.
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
    // GL_TRUE scales the bytes 0 to 255 to 0.0 to 1.0 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    const Run* last = nullptr;
    // State is set only where it differs from the run drawn before. For the first run last is
    // null, so blending, program and texture are all set, whatever other code left bound.
    for (const Run& run : runs_) {
        if (run.count == 0) continue;
        if (!last || last->blend != run.blend || last->opaque != run.opaque)
            applyBlend(run.blend, run.opaque);
        if (!last || last->plain != run.plain) glUseProgram(programs_[run.plain ? 1 : 0].id);
        if (!last || last->texture != run.texture) glBindTexture(GL_TEXTURE_2D, run.texture);
        // With an index buffer bound, this argument is a byte offset: a run whose first index is 6
        // starts at byte 12.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(run.first * sizeof(std::uint16_t)));
        ++drawCalls_;
        last = &run;
    }
    // An opaque last run leaves blending off; this returns to the state beginFrame() sets up.
    glEnable(GL_BLEND);
    runs_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
