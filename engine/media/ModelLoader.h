#pragma once
#include <string>

#include "engine/core/Mesh.h"
#include "engine/core/Sprite3D.h"

namespace eng {

// 3D model nodes from Wavefront OBJ files: positions, texture coordinates
// and faces (polygons are cut into triangles fanning from their first
// corner); normals, groups, smoothing and materials are skipped. The texture
// is set apart. Null or false, with one log line, when the file is missing
// or is no model this reader takes.
class ModelLoader {
public:
    static Sprite3D::Ptr create(const std::string& path);
    // Gives the node the file's mesh, without a texture; the node is left as
    // it was when the file cannot be read.
    static bool initWithFile(Sprite3D& node, const std::string& path);
    static Mesh::Ptr readObj(const std::string& path);
    // Null with the reason in `error` (line number first).
    static Mesh::Ptr parseObj(const std::string& text, std::string& error);
};

}  // namespace eng
