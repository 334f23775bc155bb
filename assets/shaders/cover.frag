#version 300 es
// Lays a picture of premultiplied colours, of the target's size, over the target.
precision highp float;

uniform sampler2D colors;

out vec4 pixel;

void main() { pixel = texelFetch(colors, ivec2(gl_FragCoord.xy), 0); }
