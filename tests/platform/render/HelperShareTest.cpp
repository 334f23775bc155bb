/*
 * Checks which batches of triangles are lent to the helper, from a table of small scenes. The
 * triangle counts, the areas and the expected answers run in parallel, one entry for each batch.
 */
#include <gtest/gtest.h>

#include "platform/render/HelperShare.h"

namespace platform {
namespace {

constexpr Vec2 Picture{540, 960};
// The projectiles in flight reach over all of the picture and beyond it; the creatures stand on the field.
constexpr Rect Everywhere{{-100, -50}, {640, 1000}};
constexpr Rect Field{{20, 400}, {520, 930}};
// The left half of Field, 250 of its 500 wide, so lending it along with Field adds no new area.
constexpr Rect LeftOfField{{20, 400}, {270, 930}};
constexpr Rect Wall{{40, 430}, {480, 500}};
// Touches none of Field, LeftOfField and Wall, so taking it with one of them widens the area for
// few triangles.
constexpr Rect Corner{{0, 0}, {50, 50}};

TEST(HelperShareTest, TakesTheBatchesThatLieTogetherWithinItsShare) {
  struct Case {
    const char* name;
    std::vector<long> triangles;
    std::vector<std::optional<Rect>> areas;
    std::vector<bool> isLent;
  };
  // In the first case the lent batches hold 30,000 of 60,880 triangles, just under half; in the
  // third 6,000 of 10,000, as all three would leave nothing for the lender.
  const std::vector<Case> cases{
      {"the creatures, and not the projectiles over everything",
       {30'000, 880, 9'000, 9'000, 5'000, 6'000, 1'000},
       {Everywhere, Everywhere, Field, LeftOfField, Field, LeftOfField, Wall},
       {false, false, true, true, true, true, true}},
      {"not from a small batch far from the rest",
       {30'000, 9'000, 9'000, 6'000, 500},
       {Everywhere, Field, Field, Field, Corner},
       {false, true, true, true, false}},
      {"up to its most, where all lie together",
       {3'000, 4'000, 3'000},
       {LeftOfField, LeftOfField, LeftOfField},
       {true, false, true}},
      {"what it can, where no share fits between its least and its most",
       {9'000, 1'000},
       {Field, Corner},
       {false, true}},
      {"nothing of one batch", {9'000}, {Field}, {false}},
      {"a batch that is not seen, as growing nothing", {5'000, 5'000}, {Field, std::nullopt}, {false, true}},
      {"of two alike, the larger", {5'000, 6'000}, {Field, Field}, {false, true}},
  };
  for (const Case& expected : cases) {
    EXPECT_EQ(HelperShare(expected.triangles, expected.areas, Picture), expected.isLent) << expected.name;
  }
}

}  // namespace
}  // namespace platform
