/*
 * Collects vertices and triangles into one Mesh, where an index is a vertex's place in the order
 * of adding. AddQuad and AddGrid go through AddTriangle, which picks the winding from the vertex
 * normals, so callers owe it good normals rather than a corner order. AddMesh bypasses that check
 * and keeps the winding of its source, reversed for mirroring transforms. Build moves the result
 * out and so comes last.
 */
#include "platform/render/geometry/mesh_builder.h"

#include <glm/matrix.hpp>

namespace Marbeck::Platform {
namespace {

constexpr float kThinnestTriangle = 1e-5f;  // its height over its length

Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
  return glm::cross(b - a, c - a);
}

}  // namespace

Mesh MeshBuilder::Build() {
  mesh_.vertices.shrink_to_fit();
  mesh_.indices.shrink_to_fit();
  return std::move(mesh_);
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
  mesh_.vertices.push_back(vertex);
  return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vertex& first = mesh_.vertices[a];
  const Vertex& second = mesh_.vertices[b];
  const Vertex& third = mesh_.vertices[c];
  const Vec3 area = AreaVector(first.position, second.position, third.position);
  const float side =
      std::max(glm::distance(first.position, second.position), glm::distance(first.position, third.position));
  // The cross product is as long as the side times the height over it, so the test compares height
  // with length at any scale. The <= also drops triangles whose corners coincide, as at the poles
  // of a revolved shape.
  if (glm::length(area) <= kThinnestTriangle * side * side) return;
  if (glm::dot(area, Vec3(first.normal) + Vec3(second.normal) + Vec3(third.normal)) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const uint32_t first = AddVertex(a);
  for (const Vertex* corner : {&b, &c, &d}) AddVertex(*corner);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::AddGrid(int rows, int columns, const std::function<Vertex(int, int)>& vertexAt) {
  const auto rowStride = static_cast<uint32_t>(columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Vertices are made row by row, from column 0 on, and a callback may carry state in that
      // order. With 3 columns in an empty builder, row 1, column 1 is vertex 4 and closes
      // triangles 0, 1, 4 and 0, 4, 3.
      const uint32_t corner = AddVertex(vertexAt(row, column));
      if (row == 0 || column == 0) continue;
      AddTriangle(corner - rowStride - 1, corner - rowStride, corner);
      AddTriangle(corner - rowStride - 1, corner, corner - 1);
    }
  }
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Mat4& transform, Color tint) {
  const glm::mat3 linear(transform);
  const float determinant = glm::determinant(linear);
  // A transform that flattens the mesh has no inverse for the normals, so nothing is added.
  if (determinant == 0) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  const auto first = static_cast<uint32_t>(mesh_.vertices.size());
  for (Vertex vertex : mesh.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalMatrix * Vec3(vertex.normal));
    vertex.color = Color(vertex.color) * tint;
    mesh_.vertices.push_back(vertex);
  }
  const size_t second = determinant > 0 ? 1 : 2;  // a mirror image runs the other way round
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (const size_t corner : {i, i + second, i + 3 - second}) mesh_.indices.push_back(first + mesh.indices[corner]);
  }
}

Mesh Faceted(const Mesh& mesh) {
  Mesh faceted;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    std::array corners{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                       mesh.vertices[mesh.indices[i + 2]]};
    // The direction follows from the corner order, so the mesh must already be wound to match its
    // normals.
    const Vec3 normal = glm::normalize(AreaVector(corners[0].position, corners[1].position, corners[2].position));
    for (Vertex& corner : corners) {
      corner.normal = normal;
      faceted.indices.push_back(static_cast<uint32_t>(faceted.vertices.size()));
      faceted.vertices.push_back(corner);
    }
  }
  return faceted;
}

}  // namespace Marbeck::Platform
