#include "platform/render/Gl.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// The first line of what the driver has to say about a shader or a program.
std::string Complaint(GLuint name, decltype(glGetShaderInfoLog) getLog) {
  std::array<char, 256> log{};
  getLog(name, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

void AttachShader(GLuint program, GLenum kind, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw GraphicsError(fmt::format("Cannot read the shader {}", path));
  const std::string source(std::istreambuf_iterator<char>(file), {});
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) throw GraphicsError(fmt::format("{}: {}", path, Complaint(shader, glGetShaderInfoLog)));
}

}  // namespace

GlProgram::GlProgram(const std::filesystem::path& stem) : _name(glCreateProgram()) {
  AttachShader(_name, GL_VERTEX_SHADER, stem.string() + ".vert");
  AttachShader(_name, GL_FRAGMENT_SHADER, stem.string() + ".frag");
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    throw GraphicsError(fmt::format("{}: {}", stem.string(), Complaint(_name, glGetProgramInfoLog)));
  }
}

void Allocate(const GlTexture& texture, GLenum format, PixelSize size, GLint filter) {
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Scissor(const Rect& area) {
  glScissor(static_cast<GLint>(area.min.x), static_cast<GLint>(area.min.y), static_cast<GLsizei>(area.Size().x),
            static_cast<GLsizei>(area.Size().y));
  glEnable(GL_SCISSOR_TEST);
}

void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  const auto* pointer = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), pointer);
}

void AskForThreadedDriver() { setenv("mesa_glthread", "true", 0); }

}  // namespace platform
