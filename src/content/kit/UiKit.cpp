/*
 * Builds interface elements by layering: AddRect turns a Place into a rectangle, AddImage and
 * AddLabel put a component on one, and the paragraph, button and backdrop adjust what those two
 * return. Callers get a reference and may change it further.
 */
#include "content/kit/UiKit.h"

namespace content {

RectTransform& AddRect(Ref<Transform> parent, std::string name, Place place) {
  RectTransform& rect = RectTransform::Create(std::move(name), parent);
  // Stretching ignores `anchor` and pins the corners to the parent's, which makes the size a
  // difference: a margin of 10 arrives as -20, 10 off each side.
  rect.SetAnchors(place.stretches ? Vec2(0) : place.anchor, place.stretches ? Vec2(1) : place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.at);
  return rect;
}

RectTransform& AddRect(const Component& parent, std::string name, Place place) {
  return AddRect(parent.GetTransform(), std::move(name), place);
}

Image& AddImage(const Component& parent, std::string_view sprite, Place place, Color color) {
  const auto& drawing = Load<Sprite>(sprite);
  // A stretched image keeps its zero, which there means exactly the parent's size.
  if (!place.stretches && place.size == Vec2(0)) place.size = drawing.size;
  auto& image = AddRect(parent, drawing.name, place).GetObject().AddComponent<Image>();
  image.sprite = &drawing;
  image.color = color;
  return image;
}

Label& AddLabel(const Component& parent, std::string text, float fontSize, Place place) {
  auto& label = AddRect(parent, "Label", place).GetObject().AddComponent<Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.outlineColor = Paint("ink");
  return label;
}

Label& AddParagraph(const Component& parent, std::string text, float fontSize, Place place) {
  Label& label = AddLabel(parent, std::move(text), fontSize, place);
  label.color = Paint("ink");
  label.outlineColor = Clear;
  label.wraps = true;
  return label;
}

Button& AddButton(const Component& parent, std::string name, std::string_view sprite, Place place) {
  Image& face = AddImage(parent, sprite, place);
  face.blocksPointer = true;
  // AddImage has named the object after its sprite, so the button's own name replaces that here.
  face.GetObject().name = std::move(name);
  auto& button = face.GetObject().AddComponent<Button>();
  button.targetImage = face;
  return button;
}

Image& AddBackdrop(const Component& parent, Color color) {
  Image& backdrop = AddImage(parent, "ui/solid", Stretch(), color);
  backdrop.blocksPointer = true;
  return backdrop;
}

}  // namespace content
