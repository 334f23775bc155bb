#version 300 es
// Sprites, glyphs, particles and trails. They arrive projected, with premultiplied colours.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;

out vec2 vAtlasPoint;
out vec4 vColor;

void main() {
  gl_Position = position;
  vAtlasPoint = atlasPoint;
  vColor = color;
}
