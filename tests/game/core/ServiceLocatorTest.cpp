/*
 * Checks the registry that hands out services by interface: registering, resolving and
 * unregistering, the errors logged on misuse, and the fresh start that Initialize gives. Instance
 * throws until Initialize has run, so each test calls that before it registers anything.
 */
#include "game/core/ServiceLocator.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class IClock : public IService {};

namespace other {
// Differs from the outer IClock by namespace only, which makes two unrelated types with one short
// name.
class IClock : public IService {};
}  // namespace other

using ServiceLocatorTest = WorldTest;

TEST_F(ServiceLocatorTest, KeepsTheFirstServiceUnderAKeyUntilItIsUnregistered) {
  ServiceLocator::Initialize();
  ServiceLocator& locator = ServiceLocator::Instance();
  const auto first = std::make_shared<IClock>();
  locator.Register<IClock>(first);
  locator.Register<IClock>(std::make_shared<IClock>());
  EXPECT_EQ(Resolve<IClock>().Get(), first.get());

  locator.Unregister<IClock>();
  locator.Unregister<IClock>();
  // Resolving a missing service both logs and throws, which accounts for the third error below.
  EXPECT_THROW(Resolve<IClock>(), std::logic_error);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Attempted to register service of type IClock which is already registered with the ServiceLocator.",
                  "Attempted to unregister service of type IClock which is not registered with the ServiceLocator.",
                  "IClock not registered with ServiceLocator"));
}

TEST_F(ServiceLocatorTest, InterfacesOfOneShortNameShareAKey) {
  ServiceLocator::Initialize();
  ServiceLocator::Instance().Register<IClock>(std::make_shared<IClock>());
  // The key is found, so this is no missing service; it is the cast to the other type that fails.
  EXPECT_THROW(Resolve<other::IClock>(), std::bad_cast);
}

TEST_F(ServiceLocatorTest, InitializeMakesAnEmptyRegistry) {
  EXPECT_THROW(ServiceLocator::Instance(), std::logic_error);
  ServiceLocator::Initialize();
  ServiceLocator::Instance().Register<IClock>(std::make_shared<IClock>());
  ServiceLocator::Initialize();
  // Had the first clock survived the second Initialize, this would be refused as a duplicate and
  // Resolve would give that clock. A null service can be registered and resolves to an empty
  // reference.
  ServiceLocator::Instance().Register<IClock>(nullptr);
  EXPECT_FALSE(Resolve<IClock>());
}

}  // namespace
}  // namespace game
