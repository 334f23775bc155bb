/*
 * Checks the wall's health and shield together with what the player sees of them: labels, bars,
 * stone pieces and the camera. Values and pieces change at once, while labels and bars take about
 * a second to follow, so tests let time run before they read those. The wall has 250 health and
 * loses one of its 50 pieces for each full 5 points gone. Falling, reviving and restoring a saved
 * run must all keep pieces and health in agreement.
 */
#include "support/BattleTest.h"

namespace game {
namespace {

using WallTest = BattleTest;

TEST_F(WallTest, TheShieldTakesDamageFirstAndThePiecesFollowTheHealth) {
  struct Step {
    void (PlayerController::*change)(float);
    float amount, health, shield;
    std::size_t piecesDown;
  };
  using P = PlayerController;
  // The steps build on one another. A hit of 14 on a shield of 10 takes the remaining 4 from
  // health, giving 246. At 245 the first piece goes, and at 99 the loss of 151 makes 30 pieces.
  // Healing 20 percent adds 50, and both bars stop at 250.
  const Step steps[] = {
      {&P::AddShield, 30, 250, 30, 0},    {&P::TakeDamage, 20, 250, 10, 0},          {&P::TakeDamage, 14, 246, 0, 0},
      {&P::TakeDamage, 1, 245, 0, 1},     {&P::TakeDamage, 146, 99, 0, 30},          {&P::AddHeal, 2, 101, 0, 29},
      {&P::AddShield, 240, 101, 240, 29}, {&P::AddHealPercentage, 20, 151, 240, 19}, {&P::AddShield, 30, 151, 250, 19},
      {&P::AddHeal, 180, 250, 250, 0},
  };
  StartBattlefield();
  for (const Step& step : steps) {
    SCOPED_TRACE(&step - steps);
    ((*wall).*step.change)(step.amount);
    EXPECT_EQ(wall->GetCurrentHealth(), step.health);
    EXPECT_EQ(wall->GetCurrentShield(), step.shield);
    EXPECT_EQ(stones->brokenParts.size(), step.piecesDown);
    Run(1.3f);
    EXPECT_EQ(wall->healthText->text, fmt::format("{}", step.health));
    EXPECT_FLOAT_EQ(wall->healthFillImage->FillAmount(), step.health / 250);
    EXPECT_FLOAT_EQ(wall->armorFillImage->FillAmount(), step.shield / 250);
  }
  // Healed pieces must return to their original order as well as their number, or later hits would
  // break them in another sequence.
  EXPECT_THAT(stones->wallParts, testing::ElementsAreArray(stones->breakableRigids));
  EXPECT_EQ(stones->wallMaterial->alpha, 0);
  wall->OnStageFinished();
  EXPECT_EQ(wall->shieldText->text, "0");
}

TEST_F(WallTest, TheLabelsCountTheirWayUnlessTheyShowAFraction) {
  StartBattlefield();
  wall->AddShield(40);
  Run(1.1f);
  wall->TakeDamage(27.5f);
  Run(0.5f);
  // Halfway through, the count from 40 down to 12.5 shows whole numbers, and the fraction appears
  // only at the end.
  EXPECT_EQ(wall->shieldText->text, "19");
  Run(0.6f);
  EXPECT_EQ(wall->shieldText->text, "12.5");
  // The label now shows a fraction, so it jumps to 10 at once instead of counting.
  wall->TakeDamage(2.5f);
  EXPECT_EQ(wall->shieldText->text, "10");
}

TEST_F(WallTest, APieceLandsInFrontOfTheWallAndShrinksAway) {
  StartBattlefield();
  wall->TakeDamage(5);
  const Transform& piece = stones->brokenParts.at(0)->GetTransform();
  Run(2.5f);
  EXPECT_LT(piece.Position().y, 3);
  EXPECT_LT(piece.Position().z, -4);
  Run(1.3f);
  EXPECT_EQ(piece.LocalScale(), Vec3(0));
}

TEST_F(WallTest, FallsOnceAndStandsWholeAfterARevivalEarlyOrLate) {
  // The two waits catch the revival while the fall is still playing, with the camera shaking, and
  // long after it has ended.
  for (const float wait : {0.5f, 5.0f}) {
    SCOPED_TRACE(wait);
    falls = 0;
    StartBattlefield();
    // Records where each piece stands before the fall, since the revival must bring back exactly
    // these poses.
    std::vector<Mat4> poses;
    for (const auto& piece : stones->breakableRigids) poses.push_back(piece->GetTransform().WorldMatrix());
    wall->TakeDamage(250);
    // Once the wall is down, further damage must not report a second fall, and healing must not
    // raise it.
    wall->TakeDamage(1);
    wall->AddHeal(10);
    Run(wait);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(wall->GetCurrentHealth(), 0);
    EXPECT_THAT(stones->wallParts, testing::IsEmpty());
    EXPECT_LT(stones->wallVisuals[0]->Position().y, 0);
    EXPECT_EQ(camera->isShaking, wait < 4);

    wall->OnReviveSuccess();
    Run(5);
    for (std::size_t i = 0; i < poses.size(); ++i) {
      EXPECT_EQ(stones->breakableRigids[i]->GetTransform().WorldMatrix(), poses[i]) << i;
    }
    for (const auto& visual : stones->wallVisuals) EXPECT_EQ(visual->Position().y, 0);
    EXPECT_EQ(camera->GetTransform().Position(), content::BattlePose.position);
  }
}

TEST_F(WallTest, ARestoredRunStartsWithItsPiecesGone) {
  const GamePlaySaveData save{.playerHealth = 100};
  StartBattlefield(&save);
  const auto shown = [&] {
    return std::ranges::count_if(stones->breakableRigids, [](const auto& p) { return p->GetObject().IsActive(); });
  };
  // A health of 100 leaves 100 / 5 = 20 pieces standing, with no animation to wait for. Healing 10
  // brings back two.
  EXPECT_EQ(shown(), 20);
  EXPECT_EQ(wall->healthText->text, "100");
  wall->AddHeal(10);
  EXPECT_EQ(shown(), 22);
}

TEST_F(WallTest, CannotBeHurtInTheTutorial) {
  // A missing step means that the tutorial has not been done. The hit of 300 would otherwise fell
  // the wall.
  preferences->Erase(PreferenceKeys::TutorialStep);
  StartBattlefield();
  wall->TakeDamage(300);
  EXPECT_EQ(WallDamage(), 0);
  EXPECT_TRUE(wall->infinitySymbol->IsActive());
}

TEST_F(WallTest, TheAnchorStaysInFrontOfItsIconWhileTheCameraMoves) {
  StartBattlefield();
  const Transform& anchor = wall->GetHealthPivotWorldPosition();
  camera->SwitchCamera(true);
  Run(1);
  EXPECT_THAT(playtest::ScreenPointOf(anchor), IsNear(playtest::ScreenPointOf(*wall->healthIcon), 0.1f));
  // The same transform is returned each time, so a caller may hold on to the reference while the
  // camera moves.
  EXPECT_EQ(&wall->GetHealthPivotWorldPosition(), &anchor);

  camera->SwitchCamera(false);
  // The camera lingers in the battle pose before it returns to the board, so it must not have
  // moved at 2.9 seconds.
  Run(2.9f);
  EXPECT_EQ(camera->GetTransform().Position(), content::BattlePose.position);
  Run(1);
  EXPECT_EQ(camera->GetTransform().Position(), content::BoardPose.position);
}

}  // namespace
}  // namespace game
