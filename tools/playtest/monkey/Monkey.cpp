#include "playtest/monkey/Monkey.h"

#include "sdk/local/HouseCard.h"

namespace playtest {
namespace {

constexpr float ShortestWait = 0.01f;
constexpr float FingerWobble = 0.03f;  // As a share of the screen's width.

template <class T>
T TakeAny(std::vector<T>& choices, Random& random) {
  std::swap(choices[random.Next(0, static_cast<int>(choices.size()))], choices.back());
  T taken = choices.back();
  choices.pop_back();
  return taken;
}

std::vector<Ref<BaseItem>> ItemsOf(const GameView& game) {
  std::vector<Ref<BaseItem>> items = game.tray->GetItems();
  for (const Ref<SlotController>& slot : game.reels->AllSlots()) {
    if (slot->GetItem()) items.push_back(slot->GetItem());
  }
  return items;
}

}  // namespace

void Monkey::Act(float patience) {
  const bool wasCovered = static_cast<bool>(World::Current().Cover());
  Pointer::Current().IsHeld() ? ContinueGesture() : Press();
  _rig.Step();
  const bool watchesAd = !wasCovered && World::Current().Cover() && Chance(_random, 0.6f);
  _rig.Run(watchesAd ? sdk::HouseCard::CountdownSeconds : LogRange(_random, ShortestWait, patience));
}

void Monkey::Press() {
  const Ref<Component> control = Chance(_random, 0.9f) ? PickControl() : nullptr;
  const Vec2 point = control ? Near(MiddleOf(*control)) : Anywhere();
  _held = control.As<BaseItem>();
  _goal = _held && Chance(_random, 0.8f) ? PickDropTarget() : nullptr;
  Pointer::Current().Press(point);
  // A tap can be over within one frame.
  if (Chance(_random, _held ? 0.03f : 0.5f)) Pointer::Current().Release(point);
}

void Monkey::ContinueGesture() {
  if (Chance(_random, 0.03f)) {
    ++_focusLosses;
    Pointer::Current().Cancel();
  } else if (Chance(_random, 0.02f)) {
    Press();  // As when a release is lost on its way.
  } else if (Chance(_random, _held && !_goal ? 0.3f : 0.05f)) {
    Pointer::Current().MoveTo(Anywhere());
  } else if (_held && _goal) {
    Steer();
  } else if (Chance(_random, 0.7f)) {
    Release();
  }
}

void Monkey::Release() {
  Pointer::Current().Release(Pointer::Current().Position());
  // The next press can come in the same frame.
  if (Chance(_random, 0.1f)) Press();
}

void Monkey::Steer() {
  // The first move may come before the item is lifted, and then it misses.
  const Vec2 miss = Near(ScreenPointOf(*_goal)) - ScreenPointOf(*_held);
  Pointer::Current().MoveTo(Pointer::Current().Position() + miss);
  if (Chance(_random, 0.5f)) _goal = nullptr;
  if (!_goal && Chance(_random, 0.6f)) Release();
}

Ref<Component> Monkey::PickControl() {
  const GameView& game = GameView::Current();
  std::vector<Ref<Component>> controls;
  const std::vector<Ref<BaseItem>> items = Chance(_random, 0.5f) ? game.tray->GetItems() : ItemsOf(game);
  if (Chance(_random, 0.7f)) controls.assign(items.begin(), items.end());
  if (game.flow->IsPlaying() || controls.empty() || Chance(_random, 0.5f)) {
    for (const Ref<Button>& button : World::Current().FindAll<Button>()) {
      // The settings cover everything else, and would take up most of the monkey's time.
      if (button == game.hud->settingsButton && Chance(_random, 0.95f)) continue;
      if (button->IsLive()) controls.emplace_back(button);
    }
  }
  // What is covered or has yet to appear is pressed too, now and then.
  while (!controls.empty()) {
    const Ref<Component> control = TakeAny(controls, _random);
    if (Chance(_random, 0.03f) || IsWithinReach(*control)) return control;
  }
  return {};
}

Ref<Component> Monkey::PickDropTarget() {
  const GameView& game = GameView::Current();
  std::vector<Ref<Component>> targets;
  const bool wantsTwin = Chance(_random, 0.5f);
  for (const Ref<BaseItem>& item : ItemsOf(game)) {
    if (item != _held && (wantsTwin ? item->IsTwinOf(*_held) : Chance(_random, 0.3f))) targets.emplace_back(item);
  }
  if (wantsTwin && !targets.empty()) return TakeAny(targets, _random);
  for (const Ref<SlotController>& slot : game.reels->AllSlots()) {
    if (slot->isEnabled || Chance(_random, 0.05f)) targets.emplace_back(slot);
  }
  return targets.empty() ? nullptr : TakeAny(targets, _random);
}

// A held pointer can leave the window.
Vec2 Monkey::Anywhere() { return ScreenSize * Vec2{_random.Range(-0.1f, 1.1f), _random.Range(-0.1f, 1.1f)}; }

Vec2 Monkey::Near(Vec2 point) {
  return point + ScreenSize.x * FingerWobble * Vec2{_random.Range(-1, 1), _random.Range(-1, 1)};
}

}  // namespace playtest
