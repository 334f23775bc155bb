/*
 * Turns health into a number of fallen stones, then drops or restores stones until that many are
 * down. Each stone is in either wallParts or brokenParts: a fall moves the front of the first to
 * the back of the second, and a repair reverses this, so the last to fall returns first.
 * Initialize must come first, since it fills wallParts and records the poses that repairs need.
 * The wall's visuals move apart from the stones, sinking on demolition and rising again once there
 * is health.
 */
#include "game/battle/BreakableWall.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr Vec3 DropForce{0, -10, -300};
constexpr float SunkenHeight = -13;

// A standing stone is kinematic and ignores forces, so it must be loosened before it is pushed.
void SetLoose(RigidBody& piece, bool loose) {
  piece.GetObject().GetComponent<Collider>()->SetEnabled(loose);
  piece.SetKinematic(!loose);
}

// The drop's own push would leave a stone lying within the wall's outline; this makes it hop clear, end over end.
void Toss(RigidBody& piece, Random& random) {
  piece.AddForce({random.Range(-200, 200), random.Range(450, 700), random.Range(-150, 0)});
  piece.AddTorque({random.Range(-400, -150), random.Range(-150, 150), random.Range(-200, 200)});
}

}  // namespace

void BreakableWall::Initialize(float currentHealth, float maxHealth) {
  wallMaterial->alpha = 0;
  debrisRatio = maxHealth / static_cast<float>(breakableRigids.size());
  for (const Ref<RigidBody>& piece : breakableRigids) {
    // Recorded before any stone moves and in the order of breakableRigids, so that FindIndex's
    // result fits both lists.
    _startingPoses.push_back({piece->GetTransform().Position(), piece->GetTransform().Rotation()});
    wallParts.push_back(piece);
  }
  while (brokenParts.size() < PiecesLostAt(currentHealth, maxHealth)) TakeNextPiece().GetObject().SetActive(false);
}

void BreakableWall::UpdateWallStatus(float currentHealth, float maxHealth, bool healthDecrease) {
  if (healthDecrease) HighlightMaterialColor();
  const std::size_t lost = PiecesLostAt(currentHealth, maxHealth);
  while (brokenParts.size() < lost) DropPiece();
  while (brokenParts.size() > lost) RepaitPiece();
  // At zero health the visuals stay as they are, so this does not cut short the sinking that
  // DemolishAllWall starts.
  if (currentHealth <= 0) return;
  for (const Ref<Transform>& visual : wallVisuals) {
    Tween::KillAll(visual);  // A revive may come while they are still sinking.
    visual->SetPosition(visual->Position() * Vec3(1, 0, 1));
  }
}

void BreakableWall::DemolishAllWall() {
  demolishParticle->Play();
  cameraController->CameraShake(4, 0.2f);
  while (!wallParts.empty()) DropPiece();
  for (const Ref<Transform>& visual : wallVisuals) Tween::MoveY(visual, SunkenHeight, 2).SetEase(Ease::InQuad);
}

void BreakableWall::DisactiveWall() {
  for (const Ref<RigidBody>& piece : breakableRigids) piece->GetObject().SetActive(false);
}

void BreakableWall::ActiveWall() {
  for (const Ref<RigidBody>& piece : breakableRigids) piece->GetObject().SetActive(true);
}

std::size_t BreakableWall::PiecesLostAt(float currentHealth, float maxHealth) const {
  // With 100 health and 20 stones, each stands for 5. At 88 health, 2.4 shares are lost and two
  // stones are down; the third falls at 85.
  const float lost = (maxHealth - currentHealth) / debrisRatio;
  // Clamped before the cast, as a negative float has no defined unsigned value. The upper bound
  // also keeps TakeNextPiece from an empty wallParts.
  return static_cast<std::size_t>(std::clamp(lost, 0.0f, static_cast<float>(breakableRigids.size())));
}

RigidBody& BreakableWall::TakeNextPiece() {
  RigidBody& piece = *brokenParts.emplace_back(wallParts.front());
  wallParts.pop_front();
  Tween::KillAll(piece.GetTransform());
  return piece;
}

void BreakableWall::DropPiece() {
  RigidBody& piece = TakeNextPiece();
  SetLoose(piece, true);
  piece.AddForce(DropForce);
  Toss(piece, _random);
  for (std::size_t i = 0; i < debrisParticle.size(); ++i) {
    debrisParticle[i]->GetTransform().SetPosition(piece.GetTransform().Position());
    debrisParticle[i]->Emit(debrisEmitCount[i]);
  }
  // The stone shrinks a little while it tumbles, lies there, and is gone after 3.7 seconds.
  Tween::Scale(piece.GetTransform(), 0.8f, 1).SetDelay(0.5f);
  Tween::Scale(piece.GetTransform(), 0, 0.2f).SetDelay(3.5f);
}

void BreakableWall::RepaitPiece() {
  const Ref<RigidBody> piece = brokenParts.back();
  brokenParts.pop_back();
  wallParts.push_front(piece);
  // Stones that were missing from the start were switched off by Initialize, not dropped.
  piece->GetObject().SetActive(true);
  SetLoose(*piece, false);

  // A body that is no piece gives -1, which at() turns into an exception instead of a wrong pose.
  const Pose& pose = _startingPoses.at(FindIndex(piece));
  Transform& transform = piece->GetTransform();
  // Shrinking that is still to come would otherwise make the restored stone vanish from the wall.
  Tween::KillAll(transform);
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
  transform.SetLocalScale(1);
}

int BreakableWall::FindIndex(Ref<RigidBody> piece) const {
  const auto found = std::ranges::find(breakableRigids, piece);
  return found != breakableRigids.end() ? static_cast<int>(found - breakableRigids.begin()) : -1;
}

void BreakableWall::HighlightMaterialColor() {
  _materialTween.Kill();
  wallMaterial->color = White;
  _materialTween = Tween::Field(this, wallMaterial, &Material::alpha, 1, 0.2f).OnComplete(this, [this] {
    Tween::Field(this, wallMaterial, &Material::alpha, 0, 0.1f);
  });
}

}  // namespace game
