#include <gtest/gtest.h>

#include "platform/render/ChangeMask.h"

namespace platform {
namespace {

constexpr PixelSize Picture{100, 60};

long AreaOf(const std::vector<Rect>& rects) {
  long area = 0;
  for (const Rect& rect : rects) area += static_cast<long>(rect.Size().x * rect.Size().y);
  return area;
}

TEST(ChangeMaskTest, MarksTheSquaresThatABoxReachesWithItsMarginAndNothingBeyondThePicture) {
  struct Case {
    const char* box;
    Rect added;
    std::vector<Rect> rects;
  };
  const std::vector<Case> cases{
      {"within one square", {{10, 10}, {13, 13}}, {{{8, 8}, {16, 16}}}},
      {"reaching the next by its margin", {{10, 10}, {14.5f, 13}}, {{{8, 8}, {24, 16}}}},
      {"at the picture's far corner", {{97, 57}, {120, 90}}, {{{88, 48}, {100, 60}}}},
      {"beyond the picture", {{-40, -40}, {-10, -10}}, {}},
  };
  for (const Case& test : cases) {
    ChangeMask mask(Picture);
    mask.Add(test.added);
    const std::vector<Rect> rects = mask.Rects();
    ASSERT_EQ(rects.size(), test.rects.size()) << test.box;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(rects[i].min, test.rects[i].min) << test.box;
      EXPECT_EQ(rects[i].max, test.rects[i].max) << test.box;
    }
    EXPECT_EQ(AreaOf(mask.Rects()), AreaOf(test.rects)) << test.box;
  }
}

// An L of squares and one far from it: the rectangles lie apart and hold just the marked squares.
TEST(ChangeMaskTest, GivesRectanglesApartThatHoldJustWhatIsMarked) {
  ChangeMask mask(Picture);
  mask.Add({{2, 2}, {30, 6}});     // The foot: squares 0 to 3 of row 0, the last through the margin.
  mask.Add({{2, 2}, {6, 38}});     // The stem: square 0 of rows 0 to 4.
  mask.Add({{80, 50}, {82, 52}});  // Squares 9 and 10 of row 6.
  const std::vector<Rect> rects = mask.Rects();
  long area = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    area += static_cast<long>(rects[i].Size().x * rects[i].Size().y);
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const bool apart = rects[i].max.x <= rects[j].min.x || rects[j].max.x <= rects[i].min.x ||
                         rects[i].max.y <= rects[j].min.y || rects[j].max.y <= rects[i].min.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  EXPECT_EQ(area, (4 + 4 + 2) * 64);
  EXPECT_TRUE(mask.Touches({{33, 3}, {34, 4}}));  // Through its margin, into the foot's last square.
  EXPECT_FALSE(mask.Touches({{50, 30}, {60, 40}}));

  ChangeMask only = mask;
  ChangeMask corner(Picture);
  corner.Add({{79, 49}, {100, 60}});
  only &= corner;
  EXPECT_EQ(AreaOf(only.Rects()), 2 * 64);
}

// A picture of 1080 pixels has 135 squares along a row, kept in three words.
TEST(ChangeMaskTest, ARunAcrossTheWordsOfAWideRowIsOneRectangle) {
  ChangeMask mask({1080, 16});
  mask.Add({{482, 2}, {1075, 4}});  // Squares 60 to 134 of row 0, the last cut at the edge.
  const std::vector<Rect> rects = mask.Rects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].min, Vec2(480, 0));
  EXPECT_EQ(rects[0].max, Vec2(1080, 8));
  EXPECT_TRUE(mask.Touches({{1076, 2}, {1079, 3}}));
  EXPECT_TRUE(mask.Touches({{530, 2}, {531, 3}}));  // In the second word only.
  EXPECT_FALSE(mask.Touches({{400, 2}, {470, 3}}));
  EXPECT_FALSE(mask.Touches({{530, 12}, {600, 13}}));
}

TEST(ChangeMaskTest, MarksWhatIsNotEmptyInAPictureWithItsRowsFromTheTop) {
  Bitmap picture(Picture);
  picture.At(3, 0) = Pixel{0, 0, 0, 1};  // The top row, which is the mask's last.
  const std::vector<Rect> rects = ChangeMask::OfWhatIsNotEmpty(picture).Rects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].min, Vec2(0, 56));
  EXPECT_EQ(rects[0].max, Vec2(8, 60));
}

}  // namespace
}  // namespace platform
