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
  /// A sprite's pixels. Drawn with no fewer than `unitsPerPixel` units of its size to a screen pixel, it keeps none of
  /// the mipmap levels that the GPU would never sample there; 0 keeps them all.
  const Texture& TextureOf(const Sprite& sprite, TextureWrap wrap, float unitsPerPixel = 0);
  const Texture& softDisc() const { return softDisc_; }
  std::size_t TextureCount() const { return textures_.size(); }
  /// The pixels of the finest level of every picture held.
  std::size_t TexturePixels() const;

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
  std::map<std::tuple<const Sprite*, TextureWrap, int>, TextureEntry> textures_;  // by the finest levels left out
  std::unordered_map<const Sprite*, glm::ivec2> bakedSizes_;
};

}  // namespace Marbeck::Platform
