/*
 * Builds a GL program from two shader sources and sets its uniforms. The constructor compiles both
 * stages and links them, and a failure of either step is logged without stopping the rest. Use
 * must come before Set, since the glUniform calls write to the current program, while the
 * locations are asked of this one. Locations are looked up once and then kept.
 */
#include "platform/render/gl/shader_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/log.h"

namespace Marbeck::Platform {
namespace {

// Software renderers emulate medium precision slowly, and phones' is too coarse for a road's texture coordinates.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

GlName Compile(GLenum stage, std::string_view preamble, std::string_view body) {
  GlName shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
  // The header comes first because GLSL ES wants its version line before anything else. The joined
  // string also ends in the zero that the null length below relies on and that a string_view
  // needn't have.
  const std::string source = std::string(kHeader).append(preamble).append("\n").append(body);
  const char* text = source.c_str();
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    InfoLog log{};
    glGetShaderInfoLog(shader.get(), log.size(), nullptr, log.data());
    Log::Error("A shader doesn't compile: {}", log.data());
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble)
    : name_(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }) {
  // Both shader handles are deleted when the constructor ends, but GL keeps an attached shader
  // alive until the program lets go of it.
  const GlName vertex = Compile(GL_VERTEX_SHADER, preamble, vertexSource);
  const GlName fragment = Compile(GL_FRAGMENT_SHADER, preamble, fragmentSource);
  glAttachShader(name_.get(), vertex.get());
  glAttachShader(name_.get(), fragment.get());
  glLinkProgram(name_.get());
  GLint linked = GL_FALSE;
  glGetProgramiv(name_.get(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    InfoLog log{};
    glGetProgramInfoLog(name_.get(), log.size(), nullptr, log.data());
    Log::Error("A shader program doesn't link: {}", log.data());
  }
}

void ShaderProgram::Use() const {
  glUseProgram(name_.get());
}

void ShaderProgram::Set(const char* uniform, int value) const {
  glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
  glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, const Vec2& value) const {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const Vec3& value) const {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const Vec4& value) const {
  glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::mat3& value) const {
  // Not transposed: glm stores matrices column by column, as GL expects.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// Compares addresses, not text, so the text behind a pointer must never change. Equal text at
// another address merely adds a second entry. A uniform the program doesn't have is kept as -1,
// which the glUniform calls ignore.
int ShaderProgram::Location(const char* uniform) const {
  for (const auto& [literal, location] : locations_) {
    if (literal == uniform) return location;
  }
  return locations_.emplace_back(uniform, glGetUniformLocation(name_.get(), uniform)).second;
}

}  // namespace Marbeck::Platform
