/*
 * Replays the queued input once a frame and routes it to scene objects. Dispatch turns each entry
 * into Begin or End; Begin looks up the receiver through ReceiverAt, and Notify calls the handlers
 * on it. The receiver is kept until End, which looks again at the release point and counts a click
 * only if it finds the same object. The search goes through the screen canvases from front to
 * back, then through the world's colliders.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct Hit {
  GameObject* object = nullptr;
  bool isGraphic = false;
};

// One screen position in the two forms that the tests need: a point on the canvas plane for
// rectangles, and a ray for colliders.
struct Probe {
  const Transform& canvas;
  Vec2 canvasPoint;
  Ray ray;
};

bool Covers(const Component& element, const Probe& probe) {
  const RectTransform& rect = RectTransform::Of(element);
  const Vec3 scale = rect.WorldScale();
  // A scale of 0 cannot be inverted, so WorldToLocal would have no usable answer.
  if (scale.x == 0 || scale.y == 0) return false;
  // Moves the point to the element's own depth on the canvas, so that an element set forward or
  // back is hit where it is drawn.
  const float depth = probe.canvas.WorldToLocal(rect.Position()).z;
  return rect.LocalRect().Contains(rect.WorldToLocal(probe.canvas.LocalToWorld({probe.canvasPoint, depth})));
}

// Colliders on a canvas take their turn in its drawing order, so that a page drawn over them shields them.
Hit FrontMost(const Transform& branch, const Probe& probe) {
  GameObject& object = branch.GetObject();
  if (!object.IsActive()) return {};
  // A miss on the mask drops the whole branch, children included.
  if (const auto mask = object.GetComponent<RectMask>(); mask && mask->IsLive() && !Covers(*mask, probe)) return {};
  // Later children are drawn over earlier ones, and all of them over their parent, so the search
  // runs backwards and comes to the object itself last.
  for (auto child = branch.Children().rbegin(); child != branch.Children().rend(); ++child) {
    if (const Hit hit = FrontMost(**child, probe); hit.object != nullptr) return hit;
  }
  const auto graphic = object.GetComponent<Graphic>();
  if (graphic && graphic->IsLive() && graphic->blocksPointer && Covers(*graphic, probe)) return {&object, true};
  const auto collider = object.GetComponent<Collider>();
  if (collider && collider->IsLive() && collider->Raycast(probe.ray)) return {&object, false};
  return {};
}

Hit HitAt(Vec2 position) {
  // Nothing is hit outside the screen, so a press that is released there is no click.
  if (!Rect{Vec2(0), ScreenSize}.Contains(position)) return {};
  std::vector<Canvas*> canvases = Canvas::ScreenCanvases();
  std::ranges::reverse(canvases);
  for (const Canvas* canvas : canvases) {
    const Probe probe{canvas->GetTransform(), Canvas::ScreenToLocalPoint(position),
                      canvas->GetCamera()->ScreenPointToRay(position)};
    if (const Hit hit = FrontMost(probe.canvas, probe); hit.object != nullptr) return hit;
  }
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = camera ? Physics::Raycast(camera->ScreenPointToRay(position)) : nullptr;
  // Colliders on a canvas had their turn above; taking one here would let it through a mask that
  // hides it.
  if (!collider || collider->GetObject().GetComponentInParent<Canvas>()) return {};
  return {&collider->GetObject(), false};
}

bool Reacts(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsLive() && dynamic_cast<PointerHandler*>(component.get()) != nullptr) return true;
  }
  return static_cast<bool>(object.GetComponent<Button>());
}

}  // namespace

Ref<GameObject> Pointer::ReceiverAt(Vec2 position) {
  const Hit hit = HitAt(position);
  if (hit.object == nullptr) return {};
  // A graphic passes the press up to the nearest ancestor that reacts. A collider must react
  // itself, or there is no receiver.
  Ref<Transform> candidate = hit.object->GetTransform();
  if (const Ref<Transform> cover = World::Current().Cover(); cover && !candidate->IsWithin(*cover)) return {};
  while (candidate && !Reacts(candidate->GetObject())) candidate = hit.isGraphic ? candidate->Parent() : nullptr;
  return candidate ? &candidate->GetObject() : nullptr;
}

void Pointer::Dispatch() {
  _pressedThisFrame = false;
  // Takes the queue away first, so input that a handler adds waits for the next Dispatch.
  for (const Input& input : std::exchange(_queue, {})) {
    // The release of an earlier press can get lost on the way here.
    if (input.action == Action::Press || input.action == Action::Cancel) End(true);
    // A Cancel carries no real position, so the last one stands.
    if (input.action != Action::Cancel) _position = input.position;
    if (input.action == Action::Press) Begin(input.at);
    if (input.action == Action::Release) End(false, input.at);
  }
  if (_held) Notify(&PointerHandler::OnPointerDrag);
}

void Pointer::Begin(std::optional<double> at) {
  _held = true;
  _pressedAt = at;
  _pressedThisFrame = true;
  _pressedObject = ReceiverAt(_position);
  if (!_pressedObject) return;
  if (const auto button = _pressedObject->GetComponent<Button>()) button->_pressed = true;
  Notify(&PointerHandler::OnPointerDown);
}

void Pointer::End(bool cancelled, std::optional<double> at) {
  // Clears the hold even when nothing took the press, and makes an End without a press do nothing.
  if (!std::exchange(_held, false) || !_pressedObject) return;
  const auto button = _pressedObject->GetComponent<Button>();
  // Decided before the handlers run, since they may move or hide what lies under the pointer.
  const bool isClick = button && !cancelled && ReceiverAt(_position) == _pressedObject;
  if (button) button->_pressed = false;
  Notify(&PointerHandler::OnPointerDrag);
  // A press at 12.0 and a release at 12.25 give 0.25. It is 0 if either has no time or the clock
  // went back.
  _heldSeconds = at && _pressedAt ? static_cast<float>(std::max(0.0, *at - *_pressedAt)) : 0;
  Notify(&PointerHandler::OnPointerUp, cancelled);
  _heldSeconds = 0;
  // Let go before the click, so OnClick runs with the press fully over.
  _pressedObject = nullptr;
  // Tested only now, because a handler above may have disabled the button.
  if (isClick && button->IsLive() && button->interactable) button->OnClick();
}

void Pointer::Notify(void (PointerHandler::*hook)(const PointerEvent&), bool cancelled) const {
  if (!_pressedObject) return;
  const PointerEvent event{_position, _pressedObject, cancelled, _heldSeconds};
  const auto& components = _pressedObject->Components();
  // By index: a handler may add a component.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(components[i].get());
    if (handler != nullptr && components[i]->IsEnabled()) Guarded([&] { (handler->*hook)(event); });
  }
}

}  // namespace engine
