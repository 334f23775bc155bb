// The pieces from which every screen is put together. Lengths are canvas units; the screen is 1800 by 3200.
#pragma once

#include "content/kit/Prelude.h"

namespace content {

namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

// Where an element goes in its parent.
struct Place {
  Vec2 at{0};    // Of its pivot, from the anchor.
  Vec2 size{0};  // An image left at zero takes its sprite's natural size.
  Vec2 anchor = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  bool stretches = false;  // Follows the parent's rectangle, and `size` is added to that.
};

// The parent's whole rectangle, less a margin on every side.
inline Place Stretch(Vec2 margin = Vec2(0), Vec2 shift = Vec2(0)) {
  return {.at = shift, .size = -2.0f * margin, .stretches = true};
}

// The parent may be given as any component on it.
RectTransform& AddRect(const Component& parent, std::string name, Place place);
RectTransform& AddRect(Ref<Transform> parent, std::string name, Place place);
inline RectTransform& AddRect(Transform& parent, std::string name, Place place) {
  return AddRect(Ref(parent), std::move(name), place);
}

Image& AddImage(const Component& parent, std::string_view sprite, Place place, Color color = White);
// White with a dark outline.
Label& AddLabel(const Component& parent, std::string text, float fontSize, Place place);
// Dark and wrapped, for reading on a cream panel.
Label& AddParagraph(const Component& parent, std::string text, float fontSize, Place place);
// Add its icon and caption as children.
Button& AddButton(const Component& parent, std::string name, std::string_view sprite, Place place);
// Covers its parent and takes every press.
Image& AddBackdrop(const Component& parent, Color color);

// Returns its argument with its object switched off.
template <class T>
T& Hidden(T& component) {
  component.GetObject().SetActive(false);
  return component;
}

}  // namespace content
