#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/gl/vertex_array.h"

namespace Marbeck::Platform {

struct Mesh;
struct Sprite;

/// The GL copies of meshes and sprites, made when they are first drawn and let go once they haven't been for a while.
class GpuCache {
 public:
  explicit GpuCache(TextureFilter filter);

  const VertexArray& BuffersOf(const std::shared_ptr<const Mesh>& mesh);
  /// A sprite's pixels. Drawn at `screenPixelsPerUnit` pixels to each unit of its size or larger, it keeps none of its
  /// mipmap levels that are finer than the screen can show at that size; 0 keeps them all.
  const Texture& TextureOf(const Sprite& sprite, TextureWrap wrap, float screenPixelsPerUnit = 0);
  const Texture& softDisc() const { return softDisc_; }
  std::size_t TextureCount() const { return textures_.size(); }

  /// Starts a frame, first letting go of what the last ones didn't draw.
  void ReleaseUnused();
  /// Ends a frame by letting go of the pictures that it didn't draw.
  void ReleaseUndrawn();

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> mesh;
    VertexArray buffers;
  };
  struct TextureEntry {
    Texture texture;
    uint64_t lastFrame = 0;
  };

  /// Lets go of the copies of meshes that are gone.
  void ReleaseGone();

  TextureFilter filter_;
  Texture softDisc_;
  uint64_t frame_ = 0;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::map<std::tuple<const Sprite*, TextureWrap, float>, TextureEntry> textures_;
};

}  // namespace Marbeck::Platform
