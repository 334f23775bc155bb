/*
 * Turns SDK calls into appends to an EventFile. Attribution events are filed under their token, ad
 * revenue under one fixed name, and the second SDK's events under their own names once it has
 * started.
 */
#include "sdk/local/LocalAnalytics.h"

#include <fmt/core.h>

namespace sdk {

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  _file.Append(event.token, event.callbackParameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  _file.Append(
      "ad_revenue",
      {{"source", revenue.source}, {"amount", fmt::format("{}", revenue.amount)}, {"currency", revenue.currencyCode}});
}

void LocalSecondAnalytics::RecordCustomEvent(std::string_view name, const Parameters& parameters) {
  if (_started) _file.Append(name, parameters);
}

}  // namespace sdk
