// A date and time as text that reads the same in every locale: "12/20/2026 06:00:10", month first.
#pragma once

#include <optional>
#include <string>

namespace engine {

// `seconds` count from 1970 in whichever zone the text is meant for. The fraction is dropped.
std::string FormatDate(double seconds);
// None unless the whole text is such a date.
std::optional<double> ParseDate(const std::string& text);

}  // namespace engine
