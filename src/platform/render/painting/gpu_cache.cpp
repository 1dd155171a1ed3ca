#include "platform/render/painting/gpu_cache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/log.h"
#include "platform/render/bitmap.h"
#include "platform/render/geometry/mesh.h"
#include "platform/render/sprite.h"

namespace Marbeck::Platform {
namespace {

constexpr int kSoftDiscSize = 64;
constexpr float kSoftDiscCore = 0.25f;
constexpr Pixel kMissingPixel{255, 0, 255, 255};
// Twenty seconds: the pictures of a box that is opened and closed stay, and the lobby's go early in a race.
constexpr uint64_t kTextureIdleFrames = 600;
/// How far from a level's edge a picture's detail counts as on it.
constexpr float kLevelTolerance = 1e-3f;

Texture MakeSoftDisc(TextureFilter filter) {
  Bitmap disc = Bitmap::Filled(kSoftDiscSize, kSoftDiscSize, Pixel{0});
  for (int y = 0; y < kSoftDiscSize; ++y) {
    for (int x = 0; x < kSoftDiscSize; ++x) {
      const float radius = glm::length(Vec2(x, y) * (2.0f / (kSoftDiscSize - 1)) - 1.0f);
      disc.At(x, y) = Pixel(255 * (1 - glm::smoothstep(kSoftDiscCore, 1.0f, radius)));
    }
  }
  return {disc.width, disc.height, disc.pixels.data(), TextureFormat::Rgba, filter};
}

VertexArray Upload(const Mesh& mesh) {
  using enum VertexAttribute::Type;
  static_assert(offsetof(Vertex, gloss) == offsetof(Vertex, glow) + sizeof(PackedShare));
  VertexArray buffers(sizeof(Vertex),
                      {{3, Float, offsetof(Vertex, position)},
                       {3, SignedByte, offsetof(Vertex, normal)},
                       {2, Float, offsetof(Vertex, uv)},
                       {4, UnitByte, offsetof(Vertex, color)},
                       {2, UnitByte, offsetof(Vertex, glow)}},
                      VertexArray::Usage::Static);
  buffers.Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices);
  return buffers;
}

Bitmap LoadPixels(const Sprite& sprite) {
  std::optional<Bitmap> bitmap = Bitmap::LoadPng(sprite.bakedFile);
  if (!bitmap) {
    Log::Error("The sprite {} hasn't been baked: {} can't be read", sprite.name, sprite.bakedFile.string());
    return Bitmap::Filled(1, 1, kMissingPixel);
  }
  bitmap->PremultiplyAlpha();
  return std::move(*bitmap);
}

/// How many of the finest levels of a picture baked at `baked` pixels the GPU never samples where it is drawn at
/// `unitsPerPixel`. Blended mipmaps mix the level at or finer than the detail asked for with the next, whose share is
/// nil right at a level; the others take the nearest level, and the finer one when it is as near.
int UnseenLevels(glm::ivec2 baked, const Sprite& sprite, float unitsPerPixel, TextureFilter filter) {
  if (unitsPerPixel <= 0 || sprite.size.x <= 0) return 0;
  const float texelsPerPixel = unitsPerPixel * static_cast<float>(baked.x) / sprite.size.x;
  const float offset = filter == TextureFilter::BlendedMipmaps ? kLevelTolerance : 0.5f - kLevelTolerance;
  const int coarsest = static_cast<int>(std::log2(std::max(baked.x, baked.y)));
  return std::clamp(static_cast<int>(std::floor(std::log2(texelsPerPixel) + offset)), 0, coarsest);
}

}  // namespace

GpuCache::GpuCache(TextureFilter filter) : filter_(filter), softDisc_(MakeSoftDisc(filter)) {}

const VertexArray& GpuCache::BuffersOf(const std::shared_ptr<const Mesh>& mesh) {
  auto entry = meshes_.find(mesh.get());
  if (entry == meshes_.end() || entry->second.mesh.expired()) {
    entry = meshes_.insert_or_assign(mesh.get(), MeshEntry{mesh, Upload(*mesh)}).first;
  }
  return entry->second.buffers;
}

const Texture& GpuCache::TextureOf(const Sprite& sprite, TextureWrap wrap, float unitsPerPixel) {
  std::optional<Bitmap> bitmap;
  auto baked = bakedSizes_.find(&sprite);
  if (baked == bakedSizes_.end()) {
    bitmap = LoadPixels(sprite);
    baked = bakedSizes_.emplace(&sprite, glm::ivec2(bitmap->width, bitmap->height)).first;
  }
  const std::tuple key(&sprite, wrap, UnseenLevels(baked->second, sprite, unitsPerPixel, filter_));
  auto entry = textures_.find(key);
  if (entry == textures_.end()) {
    if (!bitmap) bitmap = LoadPixels(sprite);
    Texture texture(bitmap->width, bitmap->height, bitmap->pixels.data(), TextureFormat::Rgba, filter_, wrap);
    if (const int unseen = std::get<int>(key); unseen > 0) texture = texture.Coarser(unseen);
    entry = textures_.emplace(key, TextureEntry{std::move(texture)}).first;
  }
  entry->second.lastFrame = frame_;
  return entry->second.texture;
}

std::size_t GpuCache::TexturePixels() const {
  std::size_t pixels = 0;
  for (const auto& [key, entry] : textures_) {
    pixels += static_cast<std::size_t>(entry.texture.width() * entry.texture.height());
  }
  return pixels;
}

void GpuCache::ReleaseUnused() {
  ++frame_;
  ReleaseGone();
  std::erase_if(textures_, [this](const auto& entry) { return entry.second.lastFrame + kTextureIdleFrames < frame_; });
}

void GpuCache::ReleaseUndrawn() {
  ReleaseGone();
  std::erase_if(textures_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
}

void GpuCache::ReleaseGone() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

}  // namespace Marbeck::Platform
