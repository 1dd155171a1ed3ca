/*
 * Sets up off-screen framebuffers whose colour ends up in a texture. Without multisampling,
 * drawing goes straight into that texture. With it, drawing goes into renderbuffers on a second
 * framebuffer, and Finish copies the result over, so the texture is only up to date after Finish.
 */
#include "platform/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace Marbeck::Platform {
namespace {

constexpr GLsizei kSamples = 4;  // every OpenGL ES 3 device has this many

// Leaves the new framebuffer bound, which is how the attachment calls that follow reach it.
GlName BindNewFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  return {name, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
}

GlName AttachRenderbuffer(GLenum attachment, GLenum format, GLsizei samples, int width, int height) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  return {name, [](GLuint renderbuffer) { glDeleteRenderbuffers(1, &renderbuffer); }};
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Kind kind)
    : color_(width, height, nullptr), framebuffer_(BindNewFramebuffer()) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.name(), 0);
  if (kind == Kind::ColorOnly) return;
  // Zero samples gives plain storage, and the depth joins the texture's framebuffer. Otherwise the
  // second framebuffer is bound first and takes both renderbuffers, as the attachments of one
  // framebuffer must agree in their sample count.
  const GLsizei samples = kind == Kind::Multisampled ? kSamples : 0;
  if (samples > 0) {
    samplesFramebuffer_ = BindNewFramebuffer();
    samples_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
  }
  depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples_.get() != 0 ? samplesFramebuffer_.get() : framebuffer_.get());
  glViewport(0, 0, color_.width(), color_.height());
}

Texture& RenderTarget::Finish() {
  if (samples_.get() == 0) return color_;
  const int width = color_.width();
  const int height = color_.height();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFramebuffer_.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.get());
  // Resolves the samples to one colour per pixel. GL wants equal rectangles for this, and the
  // depth isn't copied.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return color_;
}

}  // namespace Marbeck::Platform
