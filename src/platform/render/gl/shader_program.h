#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl/gl_name.h"

namespace Marbeck::Platform {

/// A linked pair of GLSL ES 3.00 shaders. One that doesn't compile is logged and draws nothing.
class ShaderProgram {
 public:
  /// The version and precision lines, then `preamble`, are put before both sources.
  ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble = {});

  void Use() const;

  /// These set a uniform, named by a string literal, of the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, const Vec2& value) const;
  void Set(const char* uniform, const Vec3& value) const;
  void Set(const char* uniform, const Vec4& value) const;
  void Set(const char* uniform, const glm::mat3& value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  int Location(const char* uniform) const;

  GlName name_;
  mutable std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace Marbeck::Platform
