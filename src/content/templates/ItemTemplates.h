// The looks of a board item: its template, its outlines and its page.
#pragma once

#include "content/kit/Prelude.h"
#include "game/items/ItemInfoPopup.h"

namespace content {

// Of an item's icon at scale 1, in canvas units.
inline constexpr Vec2 ItemIconSize{200, 200};

// Everything but the kind's behaviour, which the item factory adds.
Template<RectTransform> BoardItemTemplate();
Template<ItemInfoPopup> ItemPageTemplate();

// Adds the page and the outline of every rarity. Needs the palette.
void AddItemResources(Resources& resources);

}  // namespace content
