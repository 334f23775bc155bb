#include "engine/graphics/FloatingNumber.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class FloatingNumberTest : public WorldTest {
 protected:
  static Ref<FloatingNumber> Show(Vec3 position, float value, float fontSize = 5) {
    auto& number = GameObject::Create("number").AddComponent<FloatingNumber>();
    number.fontSize = fontSize;
    number.Show(position, value);
    return number;
  }
};

TEST_F(FloatingNumberTest, PopsRisesFadesAndDestroysItsObject) {
  const Ref<FloatingNumber> number = Show({0, 10, 30}, 24.6f);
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

TEST_F(FloatingNumberTest, HitsOnOneSpotAddUpWhileTheNumberIsNewAndThenRiseToAnotherLine) {
  const Ref<FloatingNumber> first = Show({0, 10, 30}, 20);
  const Ref<FloatingNumber> joined = Show({1, 10, 30}, 15);
  const Ref<FloatingNumber> otherLook = Show({0, 10, 30}, 7, 8);
  EXPECT_EQ(first->Text(), "35");
  EXPECT_EQ(otherLook->Text(), "7");
  Step();
  EXPECT_FALSE(joined);

  Run(0.4f);
  const Ref<FloatingNumber> later = Show({0, 10, 30}, 5);
  EXPECT_EQ(first->Text(), "35");
  Run(0.85f);
  EXPECT_FALSE(first);
  EXPECT_GT(later->GetTransform().Position().y, 10 + later->rise + later->fontSize);
}

TEST_F(FloatingNumberTest, TheOldestMakeRoomForNewOnes) {
  std::vector<Ref<FloatingNumber>> numbers;
  for (std::size_t i = 0; i <= FloatingNumber::MostShown; ++i)
    numbers.push_back(Show({100.0f * static_cast<float>(i), 0, 30}, 1));
  Run(0.1f);
  EXPECT_LT(numbers[0]->Opacity(), 1);
  EXPECT_EQ(numbers[1]->Opacity(), 1);
  Run(0.3f);
  EXPECT_FALSE(numbers[0]);
  EXPECT_TRUE(numbers[1]);
}

}  // namespace
}  // namespace engine
