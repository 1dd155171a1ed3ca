#pragma once

#include "platform/render/gl/gl_name.h"

namespace Marbeck::Platform {

enum class TextureFormat { Rgba, Red };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Nearest, Linear, NearestMipmap, BlendedMipmaps };

/// A GL texture. Its first row of pixels lies at v = 0.
class Texture {
 public:
  /// `pixels` are tightly packed, or null to leave the texture undefined.
  Texture(int width, int height, const void* pixels, TextureFormat format = TextureFormat::Rgba,
          TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);

  /// A texture of its own that starts at mipmap `level` of this one: the same pixels wherever this one is sampled no
  /// finer than that level, in a quarter of the memory for each level left out.
  Texture Coarser(int level) const;

  /// Replaces a rectangle of a texture without mipmaps.
  void Update(int x, int y, int width, int height, const void* pixels);
  void SetFilter(TextureFilter filter);
  void Bind(int unit = 0) const;

  unsigned name() const { return name_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GlName name_;
  int width_;
  int height_;
  TextureFormat format_;
  TextureFilter filter_;
  TextureWrap wrap_;
};

}  // namespace Marbeck::Platform
