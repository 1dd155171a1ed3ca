/*
 * Draws lit meshes with one of four programs, chosen by where light is worked out and by whether
 * the mesh has a texture. Paint takes the draws in the order given, sets the pass's camera, light
 * and fog whenever the program changes, and leaves the material, transform and buffers of each
 * mesh to PaintMesh. Colors leave the shaders premultiplied by alpha. Depth testing is the
 * caller's business, while blending, culling and depth writes are changed for each material and
 * put back at the end.
 */
#include "platform/render/painting/mesh_painter.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/painting/gpu_cache.h"

namespace Marbeck::Platform {
namespace {

// Both stages can call this, and PER_PIXEL decides which one does. Sunlight wraps a little past
// the horizon of a shape: a normal at right angles to the sun still gets 0.15. The five squarings
// raise the highlight to the 32nd power. A glow of 1 returns the plain color, and a full bubble is
// clear where it faces the eye and keeps its alpha only at its outline.
constexpr std::string_view kShade = R"(
uniform vec3 uSunDirection, uSunColor, uSkyLight, uGroundLight, uRimColor;
uniform float uBubble;

// finish: glow, gloss.
vec4 Shade(vec4 color, vec2 finish, vec3 normal, vec3 toEye) {
  float sun = max(dot(normal, uSunDirection) * 0.85 + 0.15, 0.0);
  vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * sun;
  float edge = 1.0 - abs(dot(normal, toEye));
  edge *= edge;
  float highlight = max(dot(normal, normalize(toEye + uSunDirection)), 0.0);
  highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight;
  vec3 shine = uSunColor * (highlight * finish.y) + uRimColor * (edge * edge * min(finish.y * 3.0, 1.0));
  return vec4(mix(color.rgb * light + shine, color.rgb, finish.x), color.a * mix(1.0, edge, uBubble));
}
)";

// Unlit works by raising glow to 1, which makes Shade ignore the light. Fog is measured by clip
// space w, the depth in front of a perspective camera, and is clamped only in the fragment shader
// so that it interpolates evenly.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aFinish;
uniform mat4 uViewProjection, uWorld;
uniform mat3 uNormalMatrix;
uniform vec4 uEye;  // a position, or a direction when w is 0
uniform vec4 uColor, uUvTransform;
uniform vec2 uFogRamp;
uniform float uUnlit, uGrey;
out vec4 vColor;
out vec3 vUvAndFog;
#ifdef PER_PIXEL
out vec4 vNormalAndGlow, vToEyeAndGloss;
#endif

void main() {
  vec4 position = uWorld * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * position;
  vec3 normal = normalize(uNormalMatrix * aNormal);
  vec3 toEye = uEye.xyz - position.xyz * uEye.w;
  vec2 finish = vec2(max(aFinish.x, uUnlit), aFinish.y);
  vColor = aColor * uColor;
  vColor.rgb = mix(vColor.rgb, vec3(dot(vColor.rgb, vec3(0.3, 0.59, 0.11))), uGrey);
  vUvAndFog = vec3(aUv * uUvTransform.xy + uUvTransform.zw, gl_Position.w * uFogRamp.x + uFogRamp.y);
#ifdef PER_PIXEL
  vNormalAndGlow = vec4(normal, finish.x);
  vToEyeAndGloss = vec4(toEye, finish.y);
#else
  vColor = Shade(vColor, finish, normal, normalize(toEye));
#endif
}
)";

// Color is multiplied by alpha before the texture, whose pixels the cache has already
// premultiplied. A solid material ends with alpha 1. An additive one ends with alpha 0, which also
// turns its fog color black, so in full fog it adds nothing instead of adding the fog's color.
constexpr std::string_view kFragmentShader = R"(
in vec4 vColor;
in vec3 vUvAndFog;
#ifdef PER_PIXEL
in vec4 vNormalAndGlow, vToEyeAndGloss;
#endif
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uAlpha;  // whether it is solid, and whether it covers what lies behind
out vec4 oColor;

void main() {
#ifdef PER_PIXEL
  vec4 color = Shade(vColor, vec2(vNormalAndGlow.w, vToEyeAndGloss.w), normalize(vNormalAndGlow.xyz),
                     normalize(vToEyeAndGloss.xyz));
#else
  vec4 color = vColor;
#endif
  color.rgb *= color.a;
#ifdef TEXTURED
  color *= texture(uTexture, vUvAndFog.xy);
#endif
  color.a = max(color.a, uAlpha.x) * uAlpha.y;
  oColor = vec4(mix(color.rgb, uFogColor * color.a, clamp(vUvAndFog.z, 0.0, 1.0)), color.a);
}
)";

ShaderProgram MakeProgram(std::string_view defines) {
  return {kVertexShader, kFragmentShader, std::string(defines).append(kShade)};
}

void SetCapability(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

// Uniforms belong to a program, so what one program was given has to be set again for the next.
void BeginPass(const MeshPass& pass, const ShaderProgram& program) {
  const DrawList& list = pass.list;
  const Lighting& lighting = list.lighting;
  program.Use();
  program.Set("uViewProjection", pass.isBackdrop ? list.backdropViewProjection() : list.viewProjection());
  // An orthographic camera sees every point from the same direction, so w is 0 and the vertex
  // shader leaves the position out.
  program.Set("uEye", list.camera().orthographic ? Vec4(-list.Forward(), 0) : Vec4(list.Eye(), 1));
  program.Set("uSunDirection", Normalized(lighting.sunDirection));
  program.Set("uSunColor", Vec3(lighting.sunColor));
  program.Set("uSkyLight", Vec3(lighting.skyLight));
  program.Set("uGroundLight", Vec3(lighting.groundLight));
  program.Set("uRimColor", Vec3(lighting.rimColor));
  program.Set("uFogColor", Vec3(lighting.fogColor));
  program.Set("uFogRamp", pass.isBackdrop ? Vec2(0) : FogRamp(lighting));
}

void ApplyMaterial(const Material& material, const ShaderProgram& program) {
  SetCapability(GL_BLEND, !material.IsSolid());
  SetCapability(GL_CULL_FACE, !material.doubleSided);
  // See-through meshes leave the depth buffer alone, or they would hide what is drawn behind them
  // later.
  glDepthMask(material.blend == Blend::Opaque);
  program.Set("uColor", material.color);
  program.Set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
  program.Set("uUnlit", material.unlit ? 1.0f : 0.0f);
  program.Set("uGrey", material.grey ? 1.0f : 0.0f);
  program.Set("uBubble", material.bubble);
  program.Set("uAlpha", Vec2(material.IsSolid(), material.blend != Blend::Additive));
}

}  // namespace

// A range of 50 to 250 gives (0.005, -0.25): no fog at a depth of 50, half at 150, full at 250.
// The two ends must differ, since their distance is the divisor. Without a range the ramp is 0 at
// every depth.
Vec2 FogRamp(const Lighting& lighting) {
  if (!lighting.fogRange) return Vec2(0);
  return Vec2(1, -lighting.fogRange->x) / (lighting.fogRange->y - lighting.fogRange->x);
}

MeshPainter::MeshPainter(GpuCache& cache, DrawStats& stats)
    : cache_(cache),
      stats_(stats),
      programs_{MakeProgram(""), MakeProgram("#define TEXTURED\n"), MakeProgram("#define PER_PIXEL\n"),
                MakeProgram("#define PER_PIXEL\n#define TEXTURED\n")} {}

void MeshPainter::Paint(const MeshPass& pass, std::span<const MeshDraw> draws) {
  const ShaderProgram* inUse = nullptr;
  for (const MeshDraw& draw : draws) {
    const ShaderProgram& program = ProgramFor(pass.shading, draw.texture != nullptr);
    // Starting from null makes the first draw begin the pass. Draws that share a program then skip
    // it, so lists that alternate textured and plain meshes cost more.
    if (std::exchange(inUse, &program) != &program) BeginPass(pass, program);
    PaintMesh(draw, program);
  }
  // The last material's state must not leak out: blending is expected to be on, and glClear leaves
  // depth untouched while depth writes are off, which would spoil the clearing after the
  // backdrops.
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

// The index follows the order in the constructor: per pixel adds 2 and a texture adds 1, so a
// textured mesh lit per pixel gets program 3.
const ShaderProgram& MeshPainter::ProgramFor(Shading shading, bool textured) const {
  return programs_[(shading == Shading::PerPixel ? 2 : 0) + (textured ? 1 : 0)];
}

void MeshPainter::PaintMesh(const MeshDraw& draw, const ShaderProgram& program) {
  const glm::mat3 linear(draw.world);
  const float determinant = glm::determinant(linear);
  // A mesh scaled flat to nothing along an axis has no inverse for its normals, so it is skipped
  // and not counted.
  if (determinant == 0) return;
  // A mirroring transform, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding
  // of the triangles, and culling would otherwise remove the outer sides.
  glFrontFace(determinant > 0 ? GL_CW : GL_CCW);
  ApplyMaterial(*draw.material, program);
  program.Set("uWorld", draw.world);
  // Keeps normals at right angles to surfaces under uneven scale: stretching x by 2 halves a
  // normal's x. The vertex shader restores the length.
  program.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  if (draw.texture) cache_.TextureOf(*draw.texture, TextureWrap::Repeat).Bind();
  cache_.BuffersOf(draw.mesh).Draw(0, draw.mesh->indices.size());
  stats_.Count(draw.mesh->TriangleCount());
}

}  // namespace Marbeck::Platform
