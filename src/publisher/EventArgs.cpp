/*
 * Names an event type by using the enumerator's number as an index into a table.
 */
#include "publisher/EventArgs.h"

#include <array>

namespace VantoStudios::Suite::Analytics {

std::string_view Describe(EventType type) {
  // 13 and 14 have no name.
  constexpr std::array names{"Undefined", "Game",   "Ad",        "Level",  "IAP",     "Debug",
                             "ML",        "ABTest", "Heartbeat", "Funnel", "Error",   "EconomyEvent",
                             "Social",    "13",     "14",        "InGame", "Mission", "CustomEvent"};
  // InGame, numbered 15, finds its name only because two placeholders fill 13 and 14. A number
  // above 17 makes at() throw.
  return names.at(static_cast<std::size_t>(type));
}

}  // namespace VantoStudios::Suite::Analytics
