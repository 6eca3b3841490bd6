/*
 * Turns the text of an OBJ model into an indexed triangle mesh. parseObj() reads line by line,
 * gathering positions and texture coordinates that later faces refer to by index, and merges equal
 * face corners into shared vertices. readObj() adds the file access and logs failures, and both
 * create() and initWithFile() build on it. A bad line gives up the whole model, so no partial mesh
 * comes out.
 */
#include "engine/media/ModelLoader.h"

#include <charconv>
#include <limits>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {
namespace {

const char* const kTag = "ModelLoader";

// The whole word must be a number: "1.5x" fails because parsing stops before the end. from_chars
// ignores the locale, so the decimal sign is always a point.
bool readFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

bool readInt(std::string_view word, long& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// A 1-based index, or negative counting back from the last one given so
// far, to a 0-based one; -1 when it points at nothing.
long resolve(long index, std::size_t count) {
    // With a count of 4, the indices 4 and -1 both give 3, -4 gives 0, and 0 or 5 gives -1.
    const long n = static_cast<long>(count);
    if (index > 0 && index <= n) return index - 1;
    if (index < 0 && -index <= n) return n + index;
    return -1;
}

struct Position {
    float x, y, z;
};
struct UV {
    float u, v;
};

}  // namespace

Mesh::Ptr ModelLoader::parseObj(const std::string& text, std::string& error) {
    std::vector<Position> positions;
    std::vector<UV> uvs;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    // A position used with two texture coordinates needs two vertices, so the key is the pair; -1
    // stands for a corner without a texture coordinate.
    std::map<std::pair<long, long>, std::uint16_t> corners;  // (position, uv) -> vertex

    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Returning nullptr lets a caller set the message and leave parseObj() in one statement.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return nullptr;
    };
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);

        // Lines with another key, such as normals, groups or materials, are passed over without an
        // error.
        if (key == "v") {
            Position p{};
            if (args.size() < 3 || !readFloat(args[0], p.x) || !readFloat(args[1], p.y) ||
                !readFloat(args[2], p.z)) {
                return fail("bad position");
            }
            positions.push_back(p);
        } else if (key == "vt") {
            UV t{0, 0};
            if (args.empty() || !readFloat(args[0], t.u) || (args.size() > 1 && !readFloat(args[1], t.v))) {
                return fail("bad texture coordinate");
            }
            uvs.push_back(t);
        } else if (key == "f") {
            if (args.size() < 3) return fail("a face needs three corners");
            std::vector<std::uint16_t> face;
            for (const std::string& corner : args) {
                // v, v/vt, v//vn or v/vt/vn
                const std::string_view c(corner);
                const auto slash = c.find('/');
                long p = 0, t = 0;
                if (!readInt(c.substr(0, slash), p)) return fail("bad face corner " + corner);
                // Counts just the positions read so far, so a face cannot refer to one further
                // down the file.
                const long pi = resolve(p, positions.size());
                long ti = -1;
                if (slash != std::string_view::npos) {
                    const std::string_view rest = c.substr(slash + 1);
                    const std::string_view uv = rest.substr(0, rest.find('/'));
                    if (!uv.empty()) {
                        if (!readInt(uv, t)) return fail("bad face corner " + corner);
                        ti = resolve(t, uvs.size());
                        if (ti < 0) return fail("no texture coordinate " + std::to_string(t));
                    }
                }
                if (pi < 0) return fail("no position " + std::to_string(p));
                // The size before the push is the new vertex's index. Two triangles that share an
                // edge with equal coordinates thus make four vertices and six indices.
                auto [it, added] = corners.try_emplace({pi, ti}, static_cast<std::uint16_t>(vertices.size()));
                if (added) {
                    // At most 65535 vertices are accepted, so the highest index is 65534. The
                    // entry just added to corners does no harm, as the whole parse is dropped.
                    if (vertices.size() >= std::numeric_limits<std::uint16_t>::max())
                        return fail("too many vertices");
                    const Position& pos = positions[static_cast<std::size_t>(pi)];
                    // A corner without a texture coordinate ends up with u 0 and v 1, because the
                    // flip below applies to it too.
                    const UV tex = ti < 0 ? UV{0, 0} : uvs[static_cast<std::size_t>(ti)];
                    // The file's v runs up the image, ours down.
                    vertices.push_back({pos.x, pos.y, pos.z, tex.u, 1.0f - tex.v});
                }
                face.push_back(it->second);
            }
            // Cuts the face into a fan around its first corner: corners 0 1 2 3 give 0 1 2 and 0 2
            // 3. This keeps the winding order and suits convex faces.
            for (std::size_t i = 1; i + 1 < face.size(); ++i) {
                indices.insert(indices.end(), {face[0], face[i], face[i + 1]});
            }
        }
    }
    // Positions alone make no mesh; an empty text ends here too.
    if (indices.empty()) {
        error = "no faces";
        return nullptr;
    }
    return Mesh::create(std::move(vertices), std::move(indices));
}

Mesh::Ptr ModelLoader::readObj(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        ENG_LOGE(kTag, "model %s: no such file", path.c_str());
        return nullptr;
    }
    std::string error;
    // Each failed parse has filled error, so the log below can name the cause.
    Mesh::Ptr mesh = parseObj(files.getStringFromFile(path), error);
    if (!mesh) ENG_LOGE(kTag, "model %s: %s", path.c_str(), error.c_str());
    return mesh;
}

Sprite3D::Ptr ModelLoader::create(const std::string& path) {
    Mesh::Ptr mesh = readObj(path);
    return mesh ? Sprite3D::create(mesh) : nullptr;
}

// On failure the node's mesh is left as it was.
bool ModelLoader::initWithFile(Sprite3D& node, const std::string& path) {
    Mesh::Ptr mesh = readObj(path);
    if (!mesh) return false;
    node.setMesh(mesh);
    return true;
}

}  // namespace eng
