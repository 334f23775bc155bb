// The game's own banner or medium rectangle: a picture at an edge of the screen, which outlasts scene loads.
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace sdk {

class HouseBanner : public engine::Component {
 public:
  static constexpr std::string_view BannerTemplatePath = "Ads/HouseBanner";
  static constexpr std::string_view MRecTemplatePath = "Ads/HouseMRec";

  engine::Ref<engine::Canvas> canvas;
  float planeDistance = 1;
  // Its target image is the background.
  engine::Ref<engine::Button> button;

 private:
  // Each scene brings a camera of its own.
  void OnLateUpdate(float /*dt*/) override {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (camera && canvas->GetCamera() != camera) canvas->AttachToCamera(camera, planeDistance);
  }
};

}  // namespace sdk
