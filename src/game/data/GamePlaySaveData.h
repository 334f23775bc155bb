// The saved run: all that is needed to take up a level again after the app was closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/ItemScriptableData.h"

namespace game {

// As it is made, it stands for an empty slot.
struct BoardItemSave {
  const ItemScriptableData* data = nullptr;
  int level = 0;  // Counted from 1.

  bool operator==(const BoardItemSave&) const = default;
};

// One column of the machine, top slot first.
struct BoardItemsSave {
  std::vector<BoardItemSave> items;

  bool operator==(const BoardItemsSave&) const = default;
};

struct GamePlaySaveData {
  float playerHealth = 0;
  int currentStage = 0;  // The next wave, counted from 0.
  int currency = 0;
  int energyUpgradeCount = 0;
  int slotUpgradeCount = 0;
  int rollCount = 0;
  std::vector<BoardItemsSave> items;
  std::vector<BoardItemSave> itemsOnSpawner;  // Never holds an empty entry.

  std::string ToJson() const;
  // A text that cannot be parsed, or that no game could have written, is logged as an error and gives no run.
  // An item of an unknown kind or an impossible level is left out.
  static std::optional<GamePlaySaveData> FromJson(std::string_view text, const ItemsScriptable& catalogue);

  bool operator==(const GamePlaySaveData&) const = default;
};

}  // namespace game
