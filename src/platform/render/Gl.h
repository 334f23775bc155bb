// Owners for OpenGL's objects. Each needs its context to be current for as long as it lives.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Prelude.h"

namespace platform {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &_name); }

  GLuint Name() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
 public:
  // From `stem`.vert and `stem`.frag. Throws GraphicsError.
  explicit GlProgram(const std::filesystem::path& stem);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }
  GLuint Block(const char* name) const { return glGetUniformBlockIndex(_name, name); }
  // Where the block finds its buffer.
  void BindBlock(GLuint block, GLuint point) const { glUniformBlockBinding(_name, block, point); }

 private:
  GLuint _name;
};

// Binds the texture and gives it one level, which is not repeated beyond its edges.
void Allocate(const GlTexture& texture, GLenum format, PixelSize size, GLint filter);

// Gives the buffer bound to `target` a new store of `bytes` and writes it through `fill`, which is given where to write
// them. Unlike a plain upload, this leaves the software driver no cause to look at the pictures that other contexts
// are drawing to see whether they still read the store, which it cannot do safely while their threads go on: a new
// store is read by none. On a context whose calls the driver takes on a thread of its own, it waits for that thread.
void FillNewStore(GLenum target, GLsizeiptr bytes, GLenum usage, const std::function<void(std::byte*)>& fill);

// Limits drawing to the rectangle, in the target's pixels, which are whole.
void Scissor(const Rect& area);

// A software driver sends a whole batch of triangles down its slow clipping path as soon as one corner of one lies
// beyond the viewport, although its rasteriser cuts what lies past the picture's edge anyway. This sets a viewport many
// times the target's size about its centre and returns the factor by which clip-space x and y are to be drawn in, so
// that every pixel stays where it was and only what lies far outside needs clipping.
float WidenViewport(PixelSize target);
// The factor by which WidenViewport widens the viewport for a target of that size; odd.
int ViewportWidening(PixelSize target);

// Describes `count` floats at `offset` in each vertex of the bound buffer.
void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset);

// Before the first context is made. A software driver then poses and sets up triangles on a thread of its own, while
// the game goes on with its frame. The MESA_GLTHREAD variable, if set, still decides.
void AskForThreadedDriver();

}  // namespace platform
