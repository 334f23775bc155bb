// How a model or an image is shaded. Whoever holds the same instance sees the same changes; copy one to animate it
// alone.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Material {
  // Models.
  Color baseColor = White;  // Multiplies the model's own colours.
  Color color = White;      // Of the glow.
  float saturation = 0;     // -1 is grey, 0 unchanged.

  // On a model, the strength of the glow, 0 to 1. On an image, its opacity, if `alphaIsOpacity`.
  float alpha = 0;
  bool alphaIsOpacity = false;

  // Images.
  Color outlineColor = Clear;   // Of a band around the sprite's silhouette.
  float shineLocation = 0;      // A slanted gleam crosses the image from 0 to 1, and is out of sight at both.
  Color progressColor = Clear;  // Of a rim along the inside of the silhouette...
  float progressBorder = 0;     // ...which fills clockwise from the top as this goes from 0 to 1.
};

}  // namespace engine
