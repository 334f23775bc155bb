// One event while it is being put together.
#pragma once

#include "publisher/EventArgs.h"

namespace VantoStudios::Suite::Analytics {

struct AnalyticsEvent {
  std::string_view payloadName;
  EventType type;
  Dictionary parameters;
  Dictionary additionalData;

  // Ignores an absent value, and never replaces a parameter.
  void Add(std::string_view key, Value value) {
    if (value.IsPresent()) parameters.TryAdd(key, std::move(value));
  }
};

}  // namespace VantoStudios::Suite::Analytics
