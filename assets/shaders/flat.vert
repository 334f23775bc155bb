#version 300 es
// Sprites, glyphs, particles and trails. They arrive projected, with premultiplied colours.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;

uniform float inward;  // For a viewport wider than the picture.

out vec2 vAtlasPoint;
out vec4 vColor;

void main() {
  gl_Position = vec4(position.xy * inward, position.zw);
  vAtlasPoint = atlasPoint;
  vColor = color;
}
