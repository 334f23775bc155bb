/*
 * Checks that an asset that cannot be loaded makes start-up throw, and that the one error logged
 * names it.
 */
#include "app/App.h"
#include "support/GameTest.h"

namespace app {
namespace {

using AppTest = game::GameTest;

TEST_F(AppTest, DoesNotStartWithHalfAScene) {
  EXPECT_THROW(StartWith([] { engine::Load<engine::Color>("mauve"); }), std::runtime_error);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("mauve")));
}

}  // namespace
}  // namespace app
