// Lets events out only from the countries on its list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VantoStudios::Suite::Analytics {

struct EventFilter {
  // In lower case. With no list, every event passes.
  std::optional<std::vector<std::string>> countryCodes;
  std::string deviceCountryCode;

  bool Accepts(std::string_view payloadName) const;
};

}  // namespace VantoStudios::Suite::Analytics
