/*
 * Puts off-screen pictures onto the screen by drawing one triangle that covers the view, with a
 * fragment shader for each way of copying. Every copy chooses a target and a program first and
 * then calls Draw, which only binds the picture and draws with whatever is in use. CopyBlurred
 * also keeps two small targets between calls. Nothing here touches blending, so the caller's state
 * decides whether a picture replaces what is on the screen or is laid over it.
 */
#include "platform/render/painting/compositor.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr int kBlurShrink = 8;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
)";

constexpr std::string_view kFragmentInputs = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 oColor;
)";

constexpr std::string_view kCopy = "void main() { oColor = texture(uPicture, vUv); }";

// Averages along an edge, whose direction it takes from the four neighbours. It reads whole pixels only, because
// filtered reads cost a software renderer several times as much.
constexpr std::string_view kSmooth = R"(
uniform vec2 uPixel;

vec3 Read(float x, float y) { return texture(uPicture, vUv + vec2(x, y) * uPixel).rgb; }
float Contrast(vec3 a, vec3 b) { return dot(abs(a - b), vec3(0.35, 0.5, 0.15)); }

void main() {
  vec3 left = Read(-1.0, 0.0), right = Read(1.0, 0.0), below = Read(0.0, -1.0), above = Read(0.0, 1.0);
  vec2 contrast = vec2(Contrast(left, right), Contrast(below, above)) + 0.001;
  float edge = contrast.x + contrast.y;
  vec3 along = mix(above + below, left + right, contrast.y / edge) * 0.5;
  oColor = vec4(mix(Read(0.0, 0.0), along, min(edge * 6.0, 0.6)), 1.0);
}
)";

// The eight reads straddle the pixel on the line to the center: a distance of 0.8 puts them from
// -0.35 to 0.35 of the way there, so the picture smears without shifting.
constexpr std::string_view kBlur = R"(
uniform vec2 uCenter;
uniform float uSampleDistance;

void main() {
  oColor = vec4(0.0);
  for (int i = 0; i < 8; ++i) {
    oColor += texture(uPicture, mix(vUv, uCenter, uSampleDistance * (float(i) - 3.5) / 8.0)) / 8.0;
  }
}
)";

// With a strength of 1 the picture is sharp up to 0.25 from the center, half blurred at 0.55 and
// fully blurred from 0.85, measured in texture coordinates.
constexpr std::string_view kBlend = R"(
uniform sampler2D uBlurred;
uniform vec2 uCenter;
uniform float uSampleStrength;

void main() {
  float weight = smoothstep(0.25, 0.85, distance(vUv, uCenter) * uSampleStrength);
  oColor = vec4(mix(texture(uPicture, vUv).rgb, texture(uBlurred, vUv).rgb, weight), 1.0);
}
)";

ShaderProgram MakeProgram(std::string_view fragmentShader) {
  return {kVertexShader, std::string(kFragmentInputs).append(fragmentShader)};
}

}  // namespace

void BindScreen() {
  const Screen& screen = Service<Screen>();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.width, screen.height);
}

Compositor::Compositor(DrawStats& stats)
    : stats_(stats),
      triangle_(sizeof(Vec2), {{2, VertexAttribute::Type::Float, 0}}, VertexArray::Usage::Static),
      copy_(MakeProgram(kCopy)),
      smooth_(MakeProgram(kSmooth)),
      blur_(MakeProgram(kBlur)),
      blend_(MakeProgram(kBlend)) {
  // The corners at 3 lie outside the view, which cuts the triangle down to exactly the part where
  // vUv runs from 0 to 1.
  constexpr std::array kCoveringTheView{Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)};
  triangle_.Upload(std::as_bytes(std::span(kCoveringTheView)), std::array<uint32_t, 3>{0, 1, 2});
}

void Compositor::Copy(Texture& picture) {
  Copy(picture, {Service<Screen>().width, Service<Screen>().height});
}

void Compositor::Copy(Texture& picture, glm::ivec2 size) {
  BindScreen();
  glViewport(0, 0, size.x, size.y);
  copy_.Use();
  Draw(picture, TextureFilter::Linear);
  // Gives back the viewport of the whole screen, which the copy had set to `size`.
  BindScreen();
}

void Compositor::CopySmoothed(Texture& picture) {
  BindScreen();
  smooth_.Use();
  smooth_.Set("uPixel", 1.0f / Service<Screen>().Size());
  Draw(picture, TextureFilter::Nearest);
}

void Compositor::CopyBlurred(Texture& picture, const RadialBlur& blur) {
  // A side under 8 pixels would divide to 0, and a target needs at least one pixel.
  const int width = std::max(picture.width() / kBlurShrink, 1);
  const int height = std::max(picture.height() / kBlurShrink, 1);
  if (!shrunk_ || !shrunk_->HasSize(width, height)) {
    shrunk_.emplace(width, height, RenderTarget::Kind::ColorOnly);
    blurred_.emplace(width, height, RenderTarget::Kind::ColorOnly);
  }
  shrunk_->Bind();
  copy_.Use();
  Draw(picture, TextureFilter::Linear);

  blurred_->Bind();
  blur_.Use();
  blur_.Set("uCenter", blur.center);
  blur_.Set("uSampleDistance", blur.sampleDistance);
  Draw(shrunk_->Finish(), TextureFilter::Linear);

  BindScreen();
  blend_.Use();
  blend_.Set("uCenter", blur.center);
  blend_.Set("uSampleStrength", blur.sampleStrength);
  // Samplers start out at unit 0, so without this uBlurred would read the sharp picture too.
  blend_.Set("uBlurred", 1);
  blurred_->Finish().Bind(1);
  Draw(picture, TextureFilter::Nearest);
}

void Compositor::Draw(Texture& picture, TextureFilter filter) {
  picture.SetFilter(filter);
  picture.Bind();
  triangle_.Draw(0, 3);
  stats_.Count(1);
}

}  // namespace Marbeck::Platform
