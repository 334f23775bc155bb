#include "engine/graphics/FloatingNumber.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using FloatingNumberTest = WorldTest;

TEST_F(FloatingNumberTest, PopsRisesFadesAndDestroysItsObject) {
  const Ref<FloatingNumber> number = GameObject::Create("number").AddComponent<FloatingNumber>();
  number->Show({0, 10, 30}, 24.6f);
  EXPECT_EQ(number->Text(), "25");

  Run(0.1f);
  EXPECT_GT(number->Scale(), 1.2f);
  EXPECT_EQ(number->Opacity(), 1);

  Run(0.75f);
  EXPECT_EQ(number->Scale(), 1);
  EXPECT_LT(number->Opacity(), 0.3f);
  EXPECT_NEAR(number->GetTransform().Position().y, 10 + number->rise, 0.1f);

  Run(0.1f);
  EXPECT_FALSE(number);
}

}  // namespace
}  // namespace engine
