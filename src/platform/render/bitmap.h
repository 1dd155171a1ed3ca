#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <vector>

namespace Marbeck::Platform {

using Pixel = glm::u8vec4;

/// RGBA pixels in memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Bitmap Filled(int width, int height, Pixel pixel);
  static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

  /// Copies `other`, which must fit, with its top left corner at (x, y).
  void Paste(const Bitmap& other, int x, int y);
  void PremultiplyAlpha();
  void FlipVertically();
};

}  // namespace Marbeck::Platform
