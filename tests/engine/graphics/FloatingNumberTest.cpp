/*
 * Shows numbers in a test world and follows their text, scale, opacity and height through a life
 * of under a second. The later tests show how numbers affect each other: close ones add up or move
 * to another line, and the oldest gives way when there are too many.
 */
#include "engine/graphics/FloatingNumber.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class FloatingNumberTest : public WorldTest {
 protected:
  // Returns a Ref because a number destroys its own object, after which the Ref tests false while
  // a plain reference would dangle.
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

  // The times add up: at 0.1 seconds the number is enlarged and opaque, at 0.85 it is back to its
  // size, risen and nearly faded, and at 0.95 it is gone.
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
  // One unit away is still the same spot, so the 15 goes into the first number, 20 + 15 = 35, and
  // the joined object is gone after the next step.
  const Ref<FloatingNumber> joined = Show({1, 10, 30}, 15);
  // Same spot and time, but another font size keeps it from being added.
  const Ref<FloatingNumber> otherLook = Show({0, 10, 30}, 7, 8);
  EXPECT_EQ(first->Text(), "35");
  EXPECT_EQ(otherLook->Text(), "7");
  Step();
  EXPECT_FALSE(joined);

  Run(0.4f);
  // After 0.4 seconds the first number takes no more hits, so this one stays separate and rises
  // higher, by more than a font size.
  const Ref<FloatingNumber> later = Show({0, 10, 30}, 5);
  EXPECT_EQ(first->Text(), "35");
  Run(0.85f);
  EXPECT_FALSE(first);
  EXPECT_GT(later->GetTransform().Position().y, 10 + later->rise + later->fontSize);
}

TEST_F(FloatingNumberTest, NumbersSideBySideRiseToDifferentLinesAndFarApartToTheFirst) {
  // Spots are two font sizes wide: 11 world units here, so the first lies near the end of its spot.
  struct Case {
    const char* what;
    float apart;
    float later;  // Seconds before the second.
    bool isOnAnotherLine;
  };
  const std::vector<Case> cases{
      {"side by side at once", 6, 0, true},
      {"on the next spot but one", 25, 0, false},
      {"side by side, once the first has risen", 6, 0.4f, false},
  };
  float at = 108;
  for (const Case& test : cases) {
    at += 1100;  // On spots of its own.
    const Ref<FloatingNumber> first = Show({at, 10, 30}, 65);
    Run(test.later);
    const Ref<FloatingNumber> second = Show({at + test.apart, 10, 30}, 10);
    EXPECT_EQ(second->Text(), "10") << test.what;
    // Brings the first number to an age of 0.85 seconds in every case, however late the second
    // came.
    Run(0.85f - test.later);
    // Both are at their lines' heights, or nearly.
    const float firstRise = first->GetTransform().Position().y - 10;
    const float secondRise = second->GetTransform().Position().y - 10;
    EXPECT_NEAR(firstRise, first->rise, 0.1f) << test.what;
    EXPECT_EQ(secondRise > first->rise + first->fontSize, test.isOnAnotherLine) << test.what;
    // Lets both numbers end before the next case begins.
    Run(1);
  }
}

TEST_F(FloatingNumberTest, TheOldestMakeRoomForNewOnes) {
  std::vector<Ref<FloatingNumber>> numbers;
  // The loop runs to MostShown inclusive, one number more than may be shown. They stand 100 units
  // apart so that none are added together.
  for (std::size_t i = 0; i <= FloatingNumber::MostShown; ++i)
    numbers.push_back(Show({100.0f * static_cast<float>(i), 0, 30}, 1));
  Run(0.1f);
  // The oldest starts to fade early, while the next one, of the same age, is still opaque.
  EXPECT_LT(numbers[0]->Opacity(), 1);
  EXPECT_EQ(numbers[1]->Opacity(), 1);
  Run(0.3f);
  EXPECT_FALSE(numbers[0]);
  EXPECT_TRUE(numbers[1]);
}

}  // namespace
}  // namespace engine
