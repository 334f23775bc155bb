#version 300 es
// Poses a model and works out all of its shading but the edges between the tones.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in vec3 traits;  // Emissive, bone, outline.

// For each instance: (base colour, saturation), (glow colour, strength), then three rows of a matrix for each bone.
layout(std140) uniform Instances { vec4 rows[1024]; };
uniform int rowsPerInstance;
uniform mat4 worldToClip;
uniform float canvasDepth;
uniform float inward;  // For a viewport wider than the picture.

out vec4 vColor;  // Alpha is how far it is in front of the canvas.
out vec2 vLight;  // How squarely the surface faces the light, and the highlight.

const vec3 ToLight = normalize(vec3(-0.55, 0.72, -0.42));
const vec3 ToViewer = vec3(0.0, 0.72, -0.69);
const vec3 Halfway = normalize(ToLight + ToViewer + vec3(-0.3, 0.0, -0.2));
const float FullyLit = 0.6;

void main() {
  int instance = gl_InstanceID * rowsPerInstance;
  int bone = instance + 2 + 3 * int(traits.y);
  mat3x4 pose = mat3x4(rows[bone], rows[bone + 1], rows[bone + 2]);
  vec3 point = vec4(position, 1.0) * pose;
  vec3 facing = normalize(vec4(normal, 0.0) * pose);
  vec4 clipped = worldToClip * vec4(point, 1.0);
  gl_Position = vec4(clipped.xy * inward, clipped.zw);

  vec4 base = rows[instance];
  vec4 glow = rows[instance + 1];
  // A strong base colour lights the paint too: multiplied alone, red would turn a green creature black.
  float chroma = max(base.r, max(base.g, base.b)) - min(base.r, min(base.g, base.b));
  vec3 paint = mix(color, vec3(1.0), 0.55 * chroma * (1.0 - traits.z)) * base.rgb;
  paint = mix(vec3(dot(paint, vec3(0.3, 0.59, 0.11))), paint, 1.0 + base.a);
  float rim = 1.0 - abs(dot(facing, ToViewer));
  paint = mix(paint, glow.rgb, glow.a * mix(0.6 + 0.4 * rim, 0.35, traits.z));

  // The ground darkens towards the picture's edges; what stands on it does not.
  vec2 onScreen = clipped.xy / max(clipped.w, 1.0);
  float vignette = 0.04 + 0.2 * min(dot(onScreen, onScreen * vec2(0.7, 0.45)), 1.0);
  paint *= 1.0 - vignette * (1.0 - smoothstep(0.0, 1.0, point.y));

  vColor = vec4(paint, canvasDepth - clipped.w);
  vLight = mix(vec2(dot(facing, ToLight), dot(facing, Halfway)), vec2(FullyLit, 0.0), traits.x);
}
