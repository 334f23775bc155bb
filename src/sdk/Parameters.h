// What an analytics SDK takes with an event: text keys and text values, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

using Parameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace sdk
