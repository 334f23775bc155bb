#version 300 es
// Two tones and a highlight.
precision highp float;  // In software, half precision takes twice as long.

in vec4 vColor;
in vec2 vLight;
out vec4 pixel;

const vec3 Shade = vec3(0.64, 0.62, 0.78);

void main() {
  vec2 tones = clamp((vLight - vec2(0.24, 0.955)) * vec2(9.0, 60.0), 0.0, 1.0);
  vec3 paint = vColor.rgb * mix(Shade, vec3(1.0), tones.x);
  paint += tones.y * (0.1 + 0.16 * paint);
  pixel = vec4(paint, step(0.0, vColor.a));
}
