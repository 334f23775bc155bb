/*
 * Moves a trigger volume up the field and pushes back the enemies it touches. Initialize does the
 * whole launch: it subscribes to contacts, places the wave at the pivot and calls Send, so callers
 * need no second call. Contacts then arrive in OnTriggerEnter until the move ends and the object
 * destroys itself.
 */
#include "game/battle/PushBackController.h"

#include <algorithm>

#include "game/services/ISoundService.h"

namespace game {
namespace {

constexpr int PushLevel = 2;
constexpr float EndZ = 140;

}  // namespace

void PushBackController::Initialize(const RectTransform& /*rect*/, Transform& scenePivot) {
  _collider = GetObject().GetComponent<TriggerVolume>();
  _collider->SetEnabled(false);  // Or it would sweep the way to the pivot.
  _collider->OnTriggerEnter.Subscribe(this, &PushBackController::OnTriggerEnter);
  GetTransform().SetParent(scenePivot);
  GetTransform().SetLocalPosition(Vec3(0));
  Send();
  visual->GetObject().SetActive(true);
}

void PushBackController::Send() {
  _collider->SetEnabled(true);
  pushBackParticle->Play();
  Resolve<ISoundService>()->PlaySound(sound);
  Tween::MoveZ(GetTransform(), EndZ, 1.75f).SetEase(Ease::InQuad).OnComplete(this, [this] { GetObject().Destroy(); });
}

void PushBackController::OnTriggerEnter(Collider& other) {
  Log::Info("Push-back contact");
  Log::Info("{}", other.GetObject().name);
  const Ref<BaseEnemyController> enemy = other.GetObject().GetComponent<BaseEnemyController>();
  // Contacts without an enemy component are ignored. The list keeps an enemy that enters the
  // volume again from being pushed twice.
  if (!enemy || std::ranges::count(_alreadyPushed, enemy) > 0) return;
  Log::Info("Enemy Found");
  enemy->PushBack(PushLevel);
  _alreadyPushed.push_back(enemy);
}

}  // namespace game
