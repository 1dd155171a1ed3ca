/*
 * Creates GL textures, fills them from memory or from a mipmap level of another texture, and sets
 * how they are sampled. Changes go through the binding: Bind makes a unit active and leaves it so,
 * and the calls after it act on the texture bound there. The constructor, Update and SetFilter
 * therefore replace whatever was bound to unit 0.
 */
#include "platform/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Marbeck::Platform {
namespace {

GLenum PixelFormat(TextureFormat format) {
  return format == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

GLint MinificationFilter(TextureFilter filter) {
  switch (filter) {
    case TextureFilter::Nearest:
      return GL_NEAREST;
    case TextureFilter::Linear:
      return GL_LINEAR;
    case TextureFilter::NearestMipmap:
      // Nearest is about the choice of level; within that level the texels are still blended.
      return GL_LINEAR_MIPMAP_NEAREST;
    case TextureFilter::BlendedMipmaps:
      return GL_LINEAR_MIPMAP_LINEAR;
  }
  return GL_LINEAR;
}

bool IsMipmapped(TextureFilter filter) {
  return filter == TextureFilter::NearestMipmap || filter == TextureFilter::BlendedMipmaps;
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels, TextureFormat format, TextureFilter filter,
                 TextureWrap wrap)
    : width_(width), height_(height), format_(format), filter_(filter), wrap_(wrap) {
  GLuint name = 0;
  glGenTextures(1, &name);
  name_ = GlName(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
  SetFilter(filter);
  const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  // Rows follow each other without padding. With GL's default of 4, a one-channel row of 5 bytes
  // would be taken to fill 8. Update relies on this setting too.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width, height, 0,
               PixelFormat(format), GL_UNSIGNED_BYTE, pixels);
  if (IsMipmapped(filter)) glGenerateMipmap(GL_TEXTURE_2D);
}

// The coarser levels are made from the copied one as they were from this one's, so they come out the same.
Texture Texture::Coarser(int level) const {
  // No side shrinks to zero: 256 by 2 at level 2 becomes 64 by 1.
  const int width = std::max(1, width_ >> level);
  const int height = std::max(1, height_ >> level);
  // Linear for now, so that the constructor doesn't make mipmaps before there are pixels. It also
  // leaves the new texture bound, as the target of the copy below.
  Texture coarser(width, height, nullptr, format_, TextureFilter::Linear, wrap_);
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name(), level);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  // Puts back the caller's read framebuffer; the one for drawing was never touched.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &framebuffer);
  // SetFilter only tells GL, so the field is set separately.
  coarser.filter_ = filter_;
  coarser.SetFilter(filter_);
  if (IsMipmapped(filter_)) glGenerateMipmap(GL_TEXTURE_2D);
  return coarser;
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format_), GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetFilter(TextureFilter filter) {
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinificationFilter(filter));
  // Magnification never uses mipmaps, so GL accepts just these two filters here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, name_.get());
}

}  // namespace Marbeck::Platform
