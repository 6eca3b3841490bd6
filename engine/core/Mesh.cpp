/*
 * Builds meshes by moving the vertex and index vectors into shared ownership, so callers that pass
 * rvalues avoid copying the arrays.
 */
#include "engine/core/Mesh.h"

#include <utility>

namespace eng {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

Mesh::Ptr Mesh::create(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace eng
