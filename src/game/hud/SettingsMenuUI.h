// The settings panel, with its switches for sound and haptics. The game goes on behind it.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class ISoundService;

class SettingsMenuUI : public Component {
 public:
  // True as it opens, false as it closes.
  Signal<bool> OnSettingsIsActive;

  Color settingMenuDeactiveColor;
  Color settingMenuActiveColor;
  Ref<Button> settingMenuCloseButton;
  Ref<Button> settingMenuHapticButton;
  Ref<Button> settingMenuSoundButton;
  Ref<RectTransform> settingMenuPanel;
  Ref<RectTransform> settingSoundButtonHandle;
  Ref<RectTransform> settingHapticButtonHandle;
  Ref<Image> hapticOnImage;
  Ref<Image> hapticOffImage;
  Ref<Image> soundOnImage;
  Ref<Image> soundOffImage;
  Ref<Button> restartButton;  // Optional.
  Ref<Image> fadebackgroundImage;
  Color fadeBackgroundColor;

  // The callback may be empty.
  void Initialize(Ref<ISoundService> soundService, std::function<void()> onRestartButtonClick);
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  // Closes it, if it is open, without the feel of a press: the panel that ends the level is coming over it, and a tap
  // meant for Close would land on that panel's buttons.
  void Dismiss();
  // From the call that opens it until the one that closes it.
  bool IsOpen() const { return _isOpen; }

 private:
  void HapticButtonClick();
  void SoundButtonClick();
  void ToogleBackground(bool toggleOn);
  // Brings both switches to the service's state, gliding for `duration` seconds.
  void UpdateButtonStates(float duration);
  void ShowSwitch(Button& button, RectTransform& handle, Image& onImage, Image& offImage, bool on,
                  float duration) const;

  void Hide(bool pressed);

  Ref<ISoundService> _soundService;
  bool _isOpen = false;
};

}  // namespace game
