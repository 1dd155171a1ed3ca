/*
 * Makes, loads, saves and edits images held as one tightly packed block of four-byte pixels, which
 * the PNG functions copy or write whole. Loading reports failure with an empty optional, saving
 * with false.
 */
#include "platform/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Marbeck::Platform {
namespace {

constexpr int kChannels = 4;

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<size_t>(width * height), pixel)};
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!bytes) return std::nullopt;
  Bitmap bitmap = Filled(width, height, Pixel{0});
  std::memcpy(bitmap.pixels.data(), bytes.get(), bitmap.pixels.size() * sizeof(Pixel));
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The last argument is the row stride in bytes; rows have no padding.
  return stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels) != 0;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    std::copy_n(other.pixels.begin() + row * other.width, other.width, &At(x, y + row));
  }
}

void Bitmap::PremultiplyAlpha() {
  for (Pixel& pixel : pixels) {
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to nearest: channel 101 at alpha 128 gives 13055 / 255 = 51, where plain
      // division gives 50. A second call would darken translucent pixels again.
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel.a + 127) / 255);
    }
  }
}

void Bitmap::FlipVertically() {
  // With an odd height the middle row stays put.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
  }
}

}  // namespace Marbeck::Platform
