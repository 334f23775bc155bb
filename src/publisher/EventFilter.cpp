/*
 * Looks up the device's country in the list to decide whether an event may go out.
 */
#include "publisher/EventFilter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace VantoStudios::Suite::Analytics {

bool EventFilter::Accepts(std::string_view payloadName) const {
  // A missing list and an empty one are opposites: the empty one refuses every event.
  if (!countryCodes) {
    engine::Log::Info("Filter settings not loaded. Accepting all events by default.");
    return true;
  }
  std::string country;
  // std::tolower is undefined for negative values, hence the unsigned char.
  for (const unsigned char letter : deviceCountryCode) country += static_cast<char>(std::tolower(letter));
  if (std::ranges::find(*countryCodes, country) != countryCodes->end()) return true;
  engine::Log::Info("Event {} was filtered out and will not be sent.", payloadName);
  return false;
}

}  // namespace VantoStudios::Suite::Analytics
