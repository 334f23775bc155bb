#version 300 es
// Lays the models of another picture of the same size over this one's, where they are nearer.
precision highp float;

uniform sampler2D colors;
uniform highp sampler2D depths;

out vec4 pixel;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(depths, at, 0).r;
  if (depth >= 1.0) discard;  // Nothing was drawn there.
  pixel = texelFetch(colors, at, 0);
  gl_FragDepth = depth;
}
