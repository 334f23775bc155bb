#version 300 es
precision highp float;

uniform sampler2D atlas;

in vec2 vAtlasPoint;
in vec4 vColor;
out vec4 pixel;

void main() { pixel = texture(atlas, vAtlasPoint) * vColor; }
