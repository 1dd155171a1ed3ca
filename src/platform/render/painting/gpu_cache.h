#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/gl/vertex_array.h"

namespace Marbeck::Platform {

struct Mesh;
struct Sprite;

/// The GL copies of meshes and sprites, made when they are first drawn.
class GpuCache {
 public:
  explicit GpuCache(TextureFilter filter);

  const VertexArray& BuffersOf(const std::shared_ptr<const Mesh>& mesh);
  const Texture& TextureOf(const Sprite& sprite, TextureWrap wrap);
  const Texture& softDisc() const { return softDisc_; }

  /// Frees the buffers of meshes that no longer exist.
  void ReleaseUnused();

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> mesh;
    VertexArray buffers;
  };

  TextureFilter filter_;
  Texture softDisc_;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::map<std::pair<const Sprite*, TextureWrap>, Texture> textures_;
};

}  // namespace Marbeck::Platform
