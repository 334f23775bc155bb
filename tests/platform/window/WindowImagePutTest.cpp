#include <gtest/gtest.h>

#include "platform/window/WindowImagePut.h"

namespace platform {
namespace {

// A picture of three pixels by two, its rows from the bottom as the driver reads them back.
TEST(WindowImagePutTest, TurnsTheRowsOverAndOrdersTheChannelsAsTheWindowHoldsThem) {
  Bitmap picture({3, 2});
  picture.At(0, 0) = {0x10, 0x20, 0x30, 0x40};
  picture.At(1, 0) = {0xff, 0x00, 0x00, 0xff};
  picture.At(2, 0) = {0x00, 0x00, 0xff, 0x00};
  picture.At(0, 1) = {0x00, 0xff, 0x00, 0x80};
  picture.At(1, 1) = {0x01, 0x02, 0x03, 0x04};
  picture.At(2, 1) = {0xfe, 0xfd, 0xfc, 0xfb};
  std::vector<std::uint32_t> pixels{1, 2};  // What was there before is replaced.
  ToWindowPixels(picture, pixels);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xff00ff00, 0xff010203, 0xfffefdfc,  //
                                                0xff102030, 0xffff0000, 0xff0000ff}));
}

}  // namespace
}  // namespace platform
