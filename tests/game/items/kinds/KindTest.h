// A fixture with the real battlefield, on which items of the test's own numbers are used on enemies that stand still.
#pragma once

#include "content/templates/ItemTemplates.h"
#include "game/items/ItemTypeExtensions.h"
#include "game/items/ItemVisualEffects.h"
#include "support/BattleTest.h"

namespace game {

class KindTest : public BattleTest {
 protected:
  static constexpr int Always = 100;
  static constexpr int Never = 0;

  struct Hit {
    int enemy;  // Its index in `enemies`.
    int damage;
    float time;  // Seconds.
    bool isCritical = false;
  };

  // One sturdy enemy at each (x, z).
  void StartField(const std::vector<Vec2>& places) {
    std::vector<EnemyData> kinds;
    for (std::size_t i = 0; i < places.size(); ++i) kinds.push_back(Kind("basic", 5000 + static_cast<int>(i)));
    Send(kinds);
    enemies = stage->enemies;  // In the order in which an area query finds them.
    camera->SwitchCamera(true);
    for (std::size_t i = 0; i < places.size(); ++i) {
      Place(enemies.at(i), places[i].x, places[i].y);
      enemies[i]->OnEnemyTakeDamage.Subscribe(stage, [this, i](BaseEnemyController&, float damage, bool isCritical) {
        hits.push_back({static_cast<int>(i), static_cast<int>(damage), Elapsed(), isCritical});
      });
    }
    wall->GetHealthPivotWorldPosition();  // Made on first use; it would upset a count of objects.
    Run(1.5f);
  }

  // With the real looks of its kind and level.
  Ref<BaseItem> Make(ItemTypeEnum type, SlotItemStats stats, int level = 2) {
    ItemScriptableData& data = _definitions.emplace_back(*Load<ItemsScriptable>(ItemsScriptable::Path).Find(type));
    for (ItemLevelData& entry : data.itemData) entry.stats = stats;
    return ItemTypeExtensions::CreateItem(content::BoardItemTemplate(), *icon, data, level - 1);
  }

  // At the first enemy. `hits` starts afresh, and counts time from here.
  void Attack(Ref<BaseItem> item, int jackPotCount = 1, float delay = 0, float spinPower = 1) {
    StartClock();
    item->Use(*wall, *enemies.at(0), delay, spinPower, jackPotCount);
  }

  void StartClock() {
    hits.clear();
    _start = GetWorld().Time();
  }
  float Elapsed() { return static_cast<float>(GetWorld().Time() - _start); }

  std::vector<int> Victims() const {
    std::vector<int> victims;
    for (const Hit& hit : hits) victims.push_back(hit.enemy);
    return victims;
  }
  std::vector<Ref<ItemVisualEffects>> Projectiles() { return GetWorld().FindAll<ItemVisualEffects>(); }

  std::vector<Enemy> enemies;
  std::vector<Hit> hits;

 private:
  std::deque<ItemScriptableData> _definitions;
  double _start = 0;
};

}  // namespace game
