#include "content/scenes/CoinSection.h"

#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"

namespace content {
namespace {

Image& BuildCoin(Ref<Transform> parent) { return AddImage(*parent, "icons/coin", {.size = {80, 80}}); }

}  // namespace

CoinAnimator& BuildCoinAnimator(const Stage& stage) {
  // Its origin is the middle of the screen, so its distance from the camera is the canvas's.
  RectTransform& root = AddRect(stage.hud, "Coins", Stretch());
  auto& animator = root.GetObject().AddComponent<CoinAnimator>();
  animator.progessChestImage =
      AddImage(root, "icons/chest", {.at = {360, -178}, .size = {150, 150}, .anchor = Anchor::Top});

  RectTransform& flights = AddRect(root, "Flights", Stretch());
  Image& chest = Hidden(AddImage(flights, "icons/chest", {.at = {0, 650}, .size = {480, 480}}));
  animator.chestImage = chest;
  animator.chestOpenEffect = AddEffect(chest, "ui/chestOpen");
  animator.chestSound = AddSound(root, "Sounds/Chest");
  animator.coinParent = flights;
  animator.coinPrefab = {"Coin", BuildCoin};
  animator.randomRaidus = 5;

  // Last, because the coins become its children for their final jump and must pass in front of the rest.
  animator.coinPivot =
      AddImage(root, "icons/coin", {.at = {115, -110}, .size = {150, 150}, .anchor = Anchor::TopLeft}).GetRect();
  return animator;
}

}  // namespace content
