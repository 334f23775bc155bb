// What defines a kind of enemy. Loaded from assets/data/enemies.json.
#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

class BaseEnemyController;

enum class EnemyType {
  NormalEnemy,
  Boss,           // Takes the centre lane, and is pushed back half as far.
  SpawnAtFoward,  // Appears close to the wall.
};

struct EnemyData {
  EnemyType enemyType = EnemyType::NormalEnemy;
  int health = 0;
  int damage = 0;         // Of one attack, or of a bomber's blast.
  float speed = 0;        // Units a second near the wall; far from it, up to twice that.
  float attackRange = 0;  // 0 for one that must reach the wall.
  float attackRate = 0;   // Seconds of rest after each attack.
  bool canSplitOnDeath = false;
  bool hasShield = false;     // Absorbs one hit whole.
  bool diesOnAttack = false;  // A bomber.
  const Template<BaseEnemyController>* enemyPrefab = nullptr;
  const Template<BaseEnemyController>* enemySplitPrefab = nullptr;
};

// A resource, by its name.
struct EnemyScriptable {
  std::string name;
  EnemyData enemyData;
};

}  // namespace game
