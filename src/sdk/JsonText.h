// The one piece of JSON writing that is not plain concatenation.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

// The text as a JSON string, quotes included. Bytes that are not UTF-8 become the replacement character.
std::string QuoteJson(std::string_view text);

}  // namespace sdk
