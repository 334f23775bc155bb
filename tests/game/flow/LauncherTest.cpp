/*
 * Checks what the launcher sets up before a scene runs: the display, and the services that have to
 * survive scene changes. The scene builder passed to StartWith runs on each load, so it can record
 * what is resolvable at that moment.
 */
#include "game/flow/Launcher.h"
#include "game/services/ILocalSaveService.h"
#include "game/services/IObjectPoolService.h"
#include "game/services/ITutorialService.h"
#include "game/services/SoundService.h"
#include "game/services/TutorialServiceContainer.h"
#include "game/services/ads/IAdSDKService.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using LauncherTest = GameTest;

TEST_F(LauncherTest, SetsUpTheDisplay) {
  devices.display.refreshRate = {60000, 1001};
  StartWith([] {});
  // 60000 / 1001 is 59.94, and the fraction is cut off, not rounded to 60.
  EXPECT_EQ(devices.display.targetFrameRate, 59);
  EXPECT_FALSE(devices.display.multiTouch);
  EXPECT_TRUE(devices.display.keepsAwake);
}

TEST_F(LauncherTest, ServicesAreThereBeforeTheGameSceneAndOutliveIt) {
  std::vector<std::vector<Ref<IService>>> seen;
  StartWith([&] {
    seen.push_back({Resolve<ILocalSaveService>(), Resolve<IAnalyticsService>(), Resolve<IAdSDKService>(),
                    Resolve<IObjectPoolService>(), Resolve<ISoundService>(), Resolve<ITutorialService>()});
  });
  const std::size_t objects = GetWorld().ObjectCount();
  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  Step();

  ASSERT_EQ(seen.size(), 2U);
  // The references are compared, so services created anew on the second load would fail here even
  // if they were of the same types.
  EXPECT_EQ(seen[0], seen[1]);
  for (const Ref<IService>& service : seen[0]) EXPECT_TRUE(service);
  // An equal count shows that the reload neither duplicated lasting objects nor left old ones
  // behind.
  EXPECT_EQ(GetWorld().ObjectCount(), objects);
  EXPECT_EQ(GetWorld().FindAll<SoundServiceContainer>().size(), 1U);
  EXPECT_EQ(GetWorld().FindAll<TutorialServiceContainer>().size(), 1U);
  EXPECT_FALSE(GetWorld().Find<Launcher>());
}

TEST_F(LauncherTest, ReLaunchDestroysItsOwnObjectsAndLeavesTheRegistry) {
  StartWith([] {});
  const std::size_t objects = GetWorld().ObjectCount();
  GameObject::Create("Second").AddComponent<Launcher>().ReLaunch();
  Step();
  // Only one object more than before remains, so the second launcher has not left another set of
  // service objects.
  EXPECT_EQ(GetWorld().ObjectCount(), objects + 1);
  EXPECT_TRUE(Resolve<ISoundService>());
}

}  // namespace
}  // namespace game
