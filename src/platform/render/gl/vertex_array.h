#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/render/gl/gl_name.h"

namespace Marbeck::Platform {

/// One member of a vertex. Its shader location is its place in the list.
struct VertexAttribute {
  /// A byte is read as a number from 0 to 1, a signed one from -1 to 1.
  enum class Type { Float, UnitByte, SignedByte };

  int components;
  Type type;
  size_t offset;
};

/// Indexed triangles in GL buffers.
class VertexArray {
 public:
  enum class Usage { Static, EveryFrame };

  VertexArray(size_t stride, std::initializer_list<VertexAttribute> attributes, Usage usage);

  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  GlName array_;
  GlName vertices_;
  GlName indices_;
  Usage usage_;
};

}  // namespace Marbeck::Platform
