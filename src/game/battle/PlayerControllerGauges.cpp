// The wall's two gauges, and the anchors in front of their icons.
#include <charconv>
#include <optional>

#include "game/battle/PlayerController.h"

namespace game {
namespace {

// None when the label shows anything but a whole number.
std::optional<int> NumberShown(const Label& label) {
  int number = 0;
  const char* end = label.text.data() + label.text.size();
  const auto [stop, error] = std::from_chars(label.text.data(), end, number);
  // Parsing also succeeds on a leading number, so the end must match too: "12.5" stops at the
  // point and gives none. An empty label gives an error, and so none.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Running tweens are killed first, or a second highlight would compete with the first over the
// same alpha and scale.
void Highlight(Ref<Image> glow, Ref<Transform> icon) {
  Tween::KillAll(glow);
  Tween::Fade(glow, 1, 0.25f).OnComplete(glow, [glow] { Tween::Fade(glow, 0, 0.25f); });
  Tween::KillAll(icon);
  Tween::Scale(icon, 1.25f, 0.25f).OnComplete(icon, [icon] { Tween::Scale(icon, 1, 0.2f); });
}

// The anchor is taken by reference, so the first call stores the new object in the caller's member
// and later calls move that same object.
Transform& PlaceAnchor(Ref<Transform>& anchor, const Image& icon) {
  if (!anchor) anchor = GameObject::Create("CameraUI", Camera::Main()->GetTransform()).GetTransform();
  anchor->SetPosition(NearPlanePointOver(icon.GetTransform()));
  return *anchor;
}

}  // namespace

void PlayerController::SetHealthVisual(bool instant) {
  const auto show = [this](int number) {
    healthText->text = std::to_string(number);
    // Uses the present health, not the counted number: the fill jumps to its final value while the
    // label is still counting.
    healthFillImage->SetFillAmount(_currentHealth / MaximumHealth);
  };
  // Stopped before the label is read, so a new count starts from what is on show: one from 100 to
  // 60 that is cut off at 80 goes on from 80.
  _healthBarSequence.Kill();
  const auto health = static_cast<int>(_currentHealth);
  const std::optional<int> shown = NumberShown(*healthText);
  if (instant || !shown) return show(health);
  _healthBarSequence = Tween::Value<int>(this, *shown, health, 1.25f, show);
}

void PlayerController::SetShieldVisual(bool instant) {
  const auto show = [this](float number) {
    shieldText->text = fmt::format("{}", number);
    // Here the fill follows the counted number, so bar and label move together.
    armorFillImage->SetFillAmount(number / MaximumHealth);
  };
  _shieldBarSequence.Kill();
  const std::optional<int> shown = NumberShown(*shieldText);
  // An empty shield shows at once, without counting down.
  if (instant || _currentShield == 0 || !shown) return show(_currentShield);
  _shieldBarSequence = Tween::Value<int>(this, *shown, static_cast<int>(_currentShield), 1.0f,
                                         [show](int number) { show(static_cast<float>(number)); });
  // The count runs in whole numbers, so the exact value is written at the end: a shield of 12.5
  // counts to 12 and then shows 12.5.
  _shieldBarSequence.OnComplete(this, [this, show] { show(_currentShield); });
}

void PlayerController::HighlightHealthIcon() { Highlight(healthGlow, healthIcon->GetTransform()); }
void PlayerController::HighlightArmorIcon() { Highlight(armorGlow, armorIcon->GetTransform()); }

Transform& PlayerController::GetHealthPivotWorldPosition() {
  return PlaceAnchor(_healthCameraUITransform, *healthIcon);
}

Transform& PlayerController::GetArmorPivotWorldPosition() { return PlaceAnchor(_armorCameraUITransform, *armorIcon); }

}  // namespace game
