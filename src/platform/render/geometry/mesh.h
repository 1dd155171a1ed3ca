#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/geometry/bounds.h"

namespace Marbeck::Platform {

// A vertex is kept as the GPU reads it, in 32 bytes: directions, colours and shares go in bytes, which the GPU reads
// back as numbers from -1 or 0 to 1. These hold their value privately, so that code can only read what they stand for.

/// A direction of length 1, in three signed bytes.
class PackedDirection {
 public:
  PackedDirection(Vec3 direction = {0, 1, 0}) : x_(Pack(direction.x)), y_(Pack(direction.y)), z_(Pack(direction.z)) {}
  PackedDirection(float x, float y, float z) : PackedDirection(Vec3(x, y, z)) {}
  operator Vec3() const { return Vec3(x_, y_, z_) / kScale; }

 private:
  static constexpr float kScale = 127;
  static int8_t Pack(float value) { return static_cast<int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kScale)); }

  int8_t x_, y_, z_;
};

/// A colour, a byte to each channel.
class PackedColor {
 public:
  PackedColor(Color color = kWhite) : channels_{Pack(color.r), Pack(color.g), Pack(color.b), Pack(color.a)} {}
  operator Color() const { return Color(channels_[0], channels_[1], channels_[2], channels_[3]) / kScale; }

 private:
  static constexpr float kScale = 255;
  static uint8_t Pack(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kScale)); }

  std::array<uint8_t, 4> channels_;
};

/// A share from 0 to 1, in a byte.
class PackedShare {
 public:
  PackedShare(float share = 0) : value_(static_cast<uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * kScale))) {}
  operator float() const { return value_ / kScale; }

 private:
  static constexpr float kScale = 255;
  uint8_t value_;
};

/// One corner of a mesh's triangles.
struct Vertex {
  Vec3 position{0};
  PackedDirection normal;
  Vec2 uv{0};  // v = 0 is the top of the texture
  PackedColor color;
  PackedShare glow;   // 1 shows the colour as it is, whatever the light
  PackedShare gloss;  // the strength of the sun's highlight
};
static_assert(sizeof(Vertex) == 32);

/// Triangles, which run clockwise when seen from the front.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
  }
};

}  // namespace Marbeck::Platform
