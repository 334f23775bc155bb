/*
 * Has nlohmann::json quote and escape the text; its replace handler keeps bad bytes from throwing.
 */
#include "sdk/JsonText.h"

#include <nlohmann/json.hpp>

namespace sdk {

std::string QuoteJson(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk
