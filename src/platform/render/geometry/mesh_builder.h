#pragma once

#include <functional>

#include "platform/render/geometry/mesh.h"

namespace Marbeck::Platform {

/// Puts a mesh together. Every triangle is turned to face the way its normals point, so corners may run either way
/// round, and triangles with no area are left out.
class MeshBuilder {
 public:
  uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// A sheet of `rows` by `columns` vertices, each joined to its neighbours.
  void AddGrid(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt);
  void AddMesh(const Mesh& mesh, const Mat4& transform, Color tint = Color{1, 1, 1, 1});

  /// Hands the mesh over with no spare room: meshes are kept for as long as they may be drawn.
  Mesh Build();

 private:
  Mesh mesh_;
};

/// The same triangles, each lit as a flat facet.
Mesh Faceted(const Mesh& mesh);

}  // namespace Marbeck::Platform
