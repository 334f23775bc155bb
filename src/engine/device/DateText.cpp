#include "engine/device/DateText.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr const char* Pattern = "%m/%d/%Y %H:%M:%S";

}  // namespace

std::string FormatDate(double seconds) {
  const auto whole = static_cast<std::time_t>(std::floor(seconds));
  std::tm fields{};
  gmtime_r(&whole, &fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, Pattern, &fields)};
}

std::optional<double> ParseDate(const std::string& text) {
  std::tm fields{};
  if (strptime(text.c_str(), Pattern, &fields) == nullptr) return std::nullopt;
  const auto seconds = static_cast<double>(timegm(&fields));
  // Writing it back shows up trailing text, and days that their month does not have.
  if (FormatDate(seconds) != text) return std::nullopt;
  return seconds;
}

}  // namespace engine
