/*
 * Keeps indexed triangles in a vertex buffer and an index buffer and draws ranges of them. The
 * constructor records the vertex layout once in a vertex array object, and Upload and Draw bind
 * that object to get the layout and the index buffer back. Upload replaces the whole contents and
 * must come before the first Draw.
 */
#include "platform/render/gl/vertex_array.h"

#include <GLES3/gl3.h>

namespace Marbeck::Platform {
namespace {

GLenum TypeOf(VertexAttribute::Type type) {
  switch (type) {
    case VertexAttribute::Type::Float:
      return GL_FLOAT;
    case VertexAttribute::Type::UnitByte:
      return GL_UNSIGNED_BYTE;
    case VertexAttribute::Type::SignedByte:
      return GL_BYTE;
  }
  return GL_FLOAT;
}

GlName MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

VertexArray::VertexArray(size_t stride, std::initializer_list<VertexAttribute> attributes, Usage usage)
    : vertices_(MakeBuffer()), indices_(MakeBuffer()), usage_(usage) {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  array_ = GlName(name, [](GLuint array) { glDeleteVertexArrays(1, &array); });
  glBindVertexArray(name);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  // This binding is stored in the vertex array, so the array has to be bound first. The vertex
  // buffer's binding isn't; each glVertexAttribPointer call records it instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    const bool isFloat = attribute.type == VertexAttribute::Type::Float;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, TypeOf(attribute.type), isFloat ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
  }
}

void VertexArray::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  const GLenum usage = usage_ == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(array_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  // Storage of a new size keeps the buffer's name, so the recorded attributes stay valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(array_.get());
  // The start is given in bytes: a first index of 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace Marbeck::Platform
