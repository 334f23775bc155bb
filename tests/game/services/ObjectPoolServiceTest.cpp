/*
 * Parks objects under two keys, reloads the scene, and checks that each key gives back its own
 * objects, the last one pushed first, until a flush destroys what is left.
 */
#include "game/services/IObjectPoolService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ObjectPoolServiceTest = GameTest;

TEST_F(ObjectPoolServiceTest, ParksByKeyAcrossScenesUntilFlushed) {
  StartWith([] {});
  const Ref<IObjectPoolService> pool = Resolve<IObjectPoolService>();
  const Ref first = GameObject::Create("First");
  const Ref second = GameObject::Create("Second");
  const Ref other = GameObject::Create("Other");
  pool->Push("basic", first);
  pool->Push("basic", second);
  pool->Push("tank", other);
  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  Step();

  EXPECT_FALSE(pool->TryPop("fast"));
  EXPECT_EQ(pool->TryPop("basic"), second);
  EXPECT_EQ(pool->TryPop("basic"), first);
  EXPECT_FALSE(pool->TryPop("basic"));

  pool->Flush();
  EXPECT_FALSE(pool->TryPop("tank"));
  // The destruction shows after a step. `first` was popped before the flush and so survives, but
  // popping has not switched it on.
  Step();
  EXPECT_FALSE(other);
  EXPECT_FALSE(first->IsActive());
}

}  // namespace
}  // namespace game
