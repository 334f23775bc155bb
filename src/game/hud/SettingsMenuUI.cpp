/*
 * Opens and closes the settings panel over its backdrop and flips the sound and haptic settings.
 * The settings live in the sound service: a click writes the new value there, and the switches are
 * then redrawn from what the service reports. Initialize has to run first, since it stores the
 * service and binds the buttons. Both ways of closing end in Hide.
 */
#include "game/hud/SettingsMenuUI.h"

#include "game/hud/Backdrop.h"
#include "game/services/ISoundService.h"

namespace game {

void SettingsMenuUI::Initialize(Ref<ISoundService> soundService, std::function<void()> onRestartButtonClick) {
  _soundService = soundService;
  // Reads the service, so it follows the assignment. A duration of 0 puts the switches in place
  // without a glide.
  UpdateButtonStates(0);
  settingMenuCloseButton->OnClick.Subscribe(this, &SettingsMenuUI::CloseSettingsPanel);
  settingMenuHapticButton->OnClick.Subscribe(this, &SettingsMenuUI::HapticButtonClick);
  settingMenuSoundButton->OnClick.Subscribe(this, &SettingsMenuUI::SoundButtonClick);
  if (restartButton && onRestartButtonClick) restartButton->OnClick.Subscribe(this, std::move(onRestartButtonClick));
}

void SettingsMenuUI::OpenSettingsPanel() {
  // Set ahead of the signal, so that a listener that asks IsOpen gets the new state. Hide keeps
  // the same order.
  _isOpen = true;
  OnSettingsIsActive(true);
  // A shrink left over from Hide would deactivate the reopened panel when it completes.
  Tween::KillAll(settingMenuPanel);
  settingMenuPanel->GetObject().SetActive(true);
  settingMenuPanel->SetLocalScale(0);
  Tween::Scale(settingMenuPanel, 1, 0.2f);
  ToogleBackground(true);
}

void SettingsMenuUI::CloseSettingsPanel() { Hide(true); }

void SettingsMenuUI::Dismiss() {
  // Without the check, listeners would be told of a closing that never happened, and the backdrop
  // would be faded for nothing.
  if (_isOpen) Hide(false);
}

void SettingsMenuUI::Hide(bool pressed) {
  _isOpen = false;
  OnSettingsIsActive(false);
  if (pressed) Vibrate(HapticImpact::Medium);
  // The panel stays active until it has shrunk, or the animation would not be seen.
  Tween::Scale(settingMenuPanel, 0, 0.2f).OnComplete(this, [this] { settingMenuPanel->GetObject().SetActive(false); });
  ToogleBackground(false);
}

void SettingsMenuUI::ToogleBackground(bool toggleOn) {
  if (toggleOn) {
    ShowBackdrop(*fadebackgroundImage, fadeBackgroundColor, 0.5f);
  } else {
    HideBackdrop(*fadebackgroundImage, 0.2f);
  }
}

void SettingsMenuUI::HapticButtonClick() {
  _soundService->SetHapticEnabled(!_soundService->IsHapticEnabled());
  UpdateButtonStates(0.2f);
  Vibrate(HapticImpact::Medium);
}

void SettingsMenuUI::SoundButtonClick() {
  Vibrate(HapticImpact::Medium);
  _soundService->SetSoundEnabled(!_soundService->IsSoundEnabled());
  UpdateButtonStates(0.2f);
}

void SettingsMenuUI::UpdateButtonStates(float duration) {
  ShowSwitch(*settingMenuSoundButton, *settingSoundButtonHandle, *soundOnImage, *soundOffImage,
             _soundService->IsSoundEnabled(), duration);
  ShowSwitch(*settingMenuHapticButton, *settingHapticButtonHandle, *hapticOnImage, *hapticOffImage,
             _soundService->IsHapticEnabled(), duration);
}

void SettingsMenuUI::ShowSwitch(Button& button, RectTransform& handle, Image& onImage, Image& offImage, bool on,
                                float duration) const {
  onImage.GetObject().SetActive(on);
  offImage.GetObject().SetActive(!on);
  // The handle slides to x = 110 for on and -110 for off, while the button's tint changes
  // alongside it.
  const Tween glide =
      Sequence::Create(handle)
          .Join(Tween::AnchorPosX(handle, on ? 110 : -110, duration))
          .Join(Tween::Tint(button.targetImage, on ? settingMenuActiveColor : settingMenuDeactiveColor, duration));
  // Finishes the sequence on the spot, so the first state is in place before the call returns.
  if (duration == 0) glide.Kill(true);
}

}  // namespace game
