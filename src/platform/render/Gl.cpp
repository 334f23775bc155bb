/*
 * Builds shader programs, gives textures and buffers their stores, and sets the viewport, the
 * scissor and the vertex attributes. A shader that cannot be read, compiled or linked ends in a
 * GraphicsError that names its path. State set here stays set: textures remain bound, the scissor
 * test remains on, and a widened viewport lasts until the caller sets another.
 */
#include "platform/render/Gl.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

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
  // This storage is immutable, so a texture can be allocated only once; another size needs a new
  // texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FillNewStore(GLenum target, GLsizeiptr bytes, GLenum usage, const std::function<void(std::byte*)>& fill) {
  glBufferData(target, bytes, nullptr, usage);
  // OpenGL refuses to map a range of no bytes, so `fill` is not called for an empty store.
  if (bytes <= 0) return;
  // A store that nothing has drawn with yet needs no wait.
  if (void* store = glMapBufferRange(target, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT)) {
    fill(static_cast<std::byte*>(store));
    glUnmapBuffer(target);
    return;
  }
  // If the driver refuses the mapping, `fill` writes to ordinary memory, which is then uploaded.
  // Either way it runs once and has to write every byte, as the new store's contents are
  // undefined.
  std::vector<std::byte> written(static_cast<std::size_t>(bytes));
  fill(written.data());
  glBufferSubData(target, 0, bytes, written.data());
}

void Scissor(const Rect& area) {
  glScissor(static_cast<GLint>(area.min.x), static_cast<GLint>(area.min.y), static_cast<GLsizei>(area.Size().x),
            static_cast<GLsizei>(area.Size().y));
  glEnable(GL_SCISSOR_TEST);
}

int ViewportWidening(PixelSize target) {
  // Odd, so that the viewport's corner falls on a whole pixel.
  constexpr int Widest = 5;
  // Asked once, on the first call, which therefore needs a current context; the answer then serves
  // all later calls.
  static const int largest = [] {
    std::array<GLint, 2> dimensions{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dimensions.data());
    return std::min(dimensions[0], dimensions[1]);
  }();
  // With a limit of 8192, a target of 1920 by 1080 gets 3, since 5 * 1920 is 9600 but 3 * 1920 is
  // 5760. The factor stops at 1, which leaves the viewport as large as the target.
  int factor = Widest;
  while (factor > 1 && factor * std::max(target.x, target.y) > largest) factor -= 2;
  return factor;
}

float WidenViewport(PixelSize target) {
  const int factor = ViewportWidening(target);
  // For factor 3 and a width of 1920, the viewport runs from -1920 to 3840. A clip-space x of 1,
  // drawn in to 1/3, lands 960 pixels right of the centre at 960, on the target's right edge as
  // before.
  const int reach = (factor - 1) / 2;
  glViewport(-reach * target.x, -reach * target.y, factor * target.x, factor * target.y);
  return 1.0f / static_cast<float>(factor);
}

void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // While a buffer is bound to GL_ARRAY_BUFFER, OpenGL reads this pointer as an offset into it.
  const auto* pointer = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), pointer);
}

void AskForThreadedDriver() { setenv("mesa_glthread", "true", 0); }

}  // namespace platform
