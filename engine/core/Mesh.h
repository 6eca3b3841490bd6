#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Texture.h"

namespace eng {

// Triangles of a model with one texture, in the model's own space.
class Mesh {
public:
    using Ptr = std::shared_ptr<Mesh>;

    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices);
    static Ptr create(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    // Three a triangle, into vertices().
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Held with shared ownership, as a sprite holds its picture.
    void setTexture(const TexturePtr& texture) { texture_ = texture; }
    const TexturePtr& getTexture() const { return texture_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    TexturePtr texture_;
};

}  // namespace eng
