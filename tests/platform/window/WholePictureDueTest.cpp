#include <gtest/gtest.h>

#include "platform/window/WholePictureDue.h"

namespace platform {
namespace {

constexpr PixelSize Portrait{540, 960};
constexpr PixelSize Wide{900, 960};

// A software driver may cut the first whole picture after a resize to the old size, and the window then shows a
// black corner for as long as nothing is drawn there.
TEST(WholePictureDueTest, AsksForTwoWholePicturesAfterEveryChangeOfTheWindow) {
  WholePictureDue due;
  due.OnWholeShown(Portrait);
  EXPECT_FALSE(due.IsWindowCurrent(Portrait)) << "on opening";
  due.OnWholeShown(Portrait);
  EXPECT_TRUE(due.IsWindowCurrent(Portrait));
  EXPECT_FALSE(due.IsWindowCurrent(Wide)) << "a size that it was not shown at";

  due.OnWindowChanged();
  EXPECT_FALSE(due.IsWindowCurrent(Portrait));
  due.OnWholeShown(Wide);
  EXPECT_FALSE(due.IsWindowCurrent(Wide)) << "after the first picture of a resize";
  due.OnWholeShown(Wide);
  EXPECT_TRUE(due.IsWindowCurrent(Wide));
  due.OnWholeShown(Wide);
  EXPECT_TRUE(due.IsWindowCurrent(Wide)) << "more whole pictures owe nothing";
}

}  // namespace
}  // namespace platform
