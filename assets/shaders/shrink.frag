#version 300 es
// Brings the oversampled models down to the picture's size. The texture filter does the averaging.
precision highp float;

uniform sampler2D colors;  // Alpha is the share of the pixel that is in front of the canvas.
uniform highp sampler2D depths;
uniform bool onlyInFront;

in vec2 vPoint;
out vec4 pixel;

void main() {
  vec4 color = textureLod(colors, vPoint, 0.0);
  pixel = vec4(color.rgb, 1.0) * (onlyInFront ? color.a : 1.0);
  gl_FragDepth = textureLod(depths, vPoint, 0.0).r;
}
